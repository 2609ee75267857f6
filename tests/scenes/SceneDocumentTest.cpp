#include "app/scenes/SceneDocument.h"

#include "app/protocol/Crc16.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace v32 {
namespace {

constexpr ProductConstants kDevice{0xE001, 0x2F, 0x01};

std::string magicOf(const std::string& text) {
    return std::to_string(Crc16::of(text));
}

// A document with the given header and a scene object written out by the test.
std::string document(const std::string& code, const std::string& type, const std::string& scenes) {
    return R"({"code":")" + code + R"(","type":")" + type + R"(","magic":)" + magicOf(code + type) +
           R"(,"scenes":)" + scenes + "}";
}

std::string scene(const std::string& name, const std::string& texts, const std::string& data) {
    return R"({"num":1,"name":")" + name + R"(","text":)" + texts + R"(,"data":")" + data +
           R"(","magic":)" + magicOf(data) + "}";
}

TEST(SceneDocumentTest, WritesTheHeaderAndTheSceneInTheirFixedOrder) {
    auto image = std::make_unique<SceneImage>();
    image->data[0] = 0x1234;
    image->data[5862] = 0xABCD;
    setSceneText(image->name, "Show \"A\"\n");
    setSceneText(image->text[1], "Kick");

    const std::string text = writeSceneDocument(*image, 7, kDevice);

    EXPECT_EQ(text.rfind(R"({"code":"0xE001","type":"0x2F","magic":18917,"scenes":[{"num":7,)"
                         R"("name":"Show \"A\"\n","text":["","Kick","",)",
                         0),
              0U)
        << text.substr(0, 120);
    const std::size_t dataAt = text.find(R"("data":")") + 8;
    const std::string data = text.substr(dataAt, 5863 * 8);
    EXPECT_EQ(data.substr(0, 16), "0000123400010000");
    EXPECT_EQ(data.substr(data.size() - 8), "16E6ABCD");
    EXPECT_EQ(text.substr(dataAt + data.size()), R"(","magic":)" + magicOf(data) + "}]}");
}

TEST(SceneDocumentTest, AWrittenSceneReadsBackUnchanged) {
    auto written = std::make_unique<SceneImage>();
    for (std::size_t i = 0; i < written->data.size(); ++i) {
        written->data[i] = static_cast<std::uint16_t>(i * 11);
    }
    setSceneText(written->name, "Evening");
    setSceneText(written->text[63], "Talkback");
    auto read = std::make_unique<SceneImage>();

    ASSERT_EQ(readSceneDocument(writeSceneDocument(*written, 3, kDevice), kDevice, *read),
              SceneImportVerdict::Accepted);
    EXPECT_EQ(read->data, written->data);
    EXPECT_EQ(sceneText(read->name), "Evening");
    EXPECT_EQ(sceneText(read->text[63]), "Talkback");
}

TEST(SceneDocumentTest, ImportCheck) {
    const std::string good = scene("One", "[]", "0000000116E60001FFFF0001");
    struct Case {
        const char* what;
        std::string text;
        SceneImportVerdict verdict;
    };
    const Case cases[] = {
        {"accepted", document("0xE001", "0x2F", "[" + good + "]"), SceneImportVerdict::Accepted},
        {"lower-case code", document("0xe001", "0x2f", "[" + good + "]"),
         SceneImportVerdict::Accepted},
        {"code without 0x", document("E001", "2F", "[" + good + "]"), SceneImportVerdict::Accepted},
        {"not JSON", "{\"code\":", SceneImportVerdict::WrongSceneFile},
        {"another device", document("0xE002", "0x2F", "[" + good + "]"),
         SceneImportVerdict::WrongDeviceCode},
        {"another type", document("0xE001", "0x30", "[" + good + "]"),
         SceneImportVerdict::WrongDeviceCode},
        {"code out of range", document("0x1E001", "0x2F", "[" + good + "]"),
         SceneImportVerdict::WrongDeviceCode},
        {"no scenes key", R"({"code":"0xE001","type":"0x2F","magic":18917,"scene":[]})",
         SceneImportVerdict::ImportFail},
        {"header magic wrong",
         R"({"code":"0xE001","type":"0x2F","magic":1,"scenes":[)" + good + "]}",
         SceneImportVerdict::ImportFail},
        {"header too long", document("0x0000E001", "0x00002F", "[" + good + "]"),
         SceneImportVerdict::ImportFail},
        {"empty scene list", document("0xE001", "0x2F", "[]"), SceneImportVerdict::ImportFail},
        {"scene without data", document("0xE001", "0x2F", R"([{"name":"","text":[],"magic":0}])"),
         SceneImportVerdict::ImportFail},
        {"data magic wrong",
         document("0xE001", "0x2F", R"([{"name":"","text":[],"data":"00000001","magic":5}])"),
         SceneImportVerdict::ImportFail},
        {"empty data", document("0xE001", "0x2F", "[" + scene("E", "[]", "") + "]"),
         SceneImportVerdict::Accepted},
        {"two scenes",
         document("0xE001", "0x2F", "[" + good + "," + scene("Two", "[]", "00000009") + "]"),
         SceneImportVerdict::Accepted},
    };
    for (const Case& c : cases) {
        auto image = std::make_unique<SceneImage>();
        EXPECT_EQ(readSceneDocument(c.text, kDevice, *image), c.verdict) << c.what;
    }
}

TEST(SceneDocumentTest, ImportedValuesTextsAndNameLandInTheImage) {
    auto image = std::make_unique<SceneImage>();
    image->data[2] = 99;
    setSceneText(image->text[5], "stale");
    const std::string texts = R"(["a",7,"a name much longer than thirty-one characters"])";
    const std::string text =
        document("0xE001", "0x2F",
                 "[" + scene("First", texts, "0000000116E60001FFFF0001000500xx0003") + "," +
                     scene("Second", "[]", "00000009") + "]");

    ASSERT_EQ(readSceneDocument(text, kDevice, *image), SceneImportVerdict::Accepted);

    EXPECT_EQ(sceneText(image->name), "First");
    EXPECT_EQ(image->data[0], 1) << "only the first scene is read";
    EXPECT_EQ(image->data[5862], 1);
    EXPECT_EQ(image->data[2], 0) << "the image is cleared first";
    EXPECT_EQ(image->data[5], 0) << "a record with a digit that is not hexadecimal is skipped";
    EXPECT_EQ(sceneText(image->text[0]), "a");
    EXPECT_EQ(sceneText(image->text[1]), "") << "an item that is no string stays empty";
    EXPECT_EQ(sceneText(image->text[2]).size(), kSceneTextMaxLength);
    EXPECT_EQ(sceneText(image->text[5]), "");
}

TEST(SceneDocumentTest, MoreThanSixtyFourTextsKeepTheFirstSixtyFour) {
    std::string texts = "[";
    for (int i = 0; i < 70; ++i) {
        texts += (i ? ",\"t" : "\"t") + std::to_string(i) + "\"";
    }
    texts += "]";
    auto image = std::make_unique<SceneImage>();
    ASSERT_EQ(readSceneDocument(document("0xE001", "0x2F", "[" + scene("T", texts, "") + "]"),
                                kDevice, *image),
              SceneImportVerdict::Accepted);
    EXPECT_EQ(sceneText(image->text[63]), "t63");
}

} // namespace
} // namespace v32
