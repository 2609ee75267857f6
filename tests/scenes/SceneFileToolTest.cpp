#include "tools/velmar32-scene/SceneFileTool.h"

#include "app/model/DefaultTable.h"
#include "app/scenes/SceneDocument.h"
#include "app/scenes/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace v32::scenetool {
namespace {

constexpr ParamId kInputFader = 75;

class SceneFileToolTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("scene-tool-") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int run(std::vector<std::string_view> arguments) {
        out.str("");
        err.str("");
        SceneFileTool tool(out, err);
        return tool.run(arguments);
    }

    // A scene of factory defaults with the given fader value, written as a scene file.
    std::string sceneFile(const char* name, std::uint16_t fader) {
        auto image = std::make_unique<SceneImage>();
        image->data = DefaultTable().values();
        image->data[kInputFader] = fader;
        setSceneText(image->name, "Show");
        setSceneText(image->text[4], "Kick");
        const std::string path = (folder / name).string();
        EXPECT_TRUE(writeSceneFile(path, writeSceneDocument(*image, 4, parseProductConstants())));
        return path;
    }

    std::string plainFile(const char* name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(SceneFileToolTest, ShowListsTheSceneAndOnlyWhatDiffersFromTheDefaults) {
    const std::string path = sceneFile("a.scn", 1000);

    ASSERT_EQ(run({"show", path}), SceneFileTool::kDone) << err.str();

    const std::string text = out.str();
    EXPECT_NE(text.find("code 0xE001, type 0x2F\nscene 4 \"Show\"\ntext 4: \"Kick\"\n"),
              std::string::npos)
        << text;
    const std::string listing = text.substr(text.find("factory defaults:\n") + 18);
    EXPECT_EQ(listing.rfind("  75  input 1, number 12: -20.0dB (0x03E8)", 0), 0U) << listing;
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 1) << listing;
}

TEST_F(SceneFileToolTest, DiffReportsChangedParametersAndItsExitCodeSaysWhetherAnyDiffer) {
    const std::string a = sceneFile("a.scn", 1000);
    const std::string b = sceneFile("b.scn", 2000);

    EXPECT_EQ(run({"diff", a, a}), SceneFileTool::kDone);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(run({"diff", a, b}), SceneFileTool::kScenesDiffer);
    EXPECT_EQ(out.str().rfind("  75  input 1, number 12: -20.0dB (0x03E8)", 0), 0U) << out.str();
    EXPECT_NE(out.str().find(" -> "), std::string::npos);
}

TEST_F(SceneFileToolTest, PlainJsonRoundTripsThroughASceneFile) {
    const std::string a = sceneFile("a.scn", 1000);
    ASSERT_EQ(run({"to-json", a}), SceneFileTool::kDone);
    const std::string json = out.str();
    EXPECT_EQ(json.rfind("{\"code\":\"0xE001\"", 0), 0U);

    const std::string copy = (folder / "copy.scn").string();
    ASSERT_EQ(run({"from-json", plainFile("a.json", json), copy}), SceneFileTool::kDone);
    EXPECT_EQ(run({"diff", a, copy}), SceneFileTool::kDone);
}

TEST_F(SceneFileToolTest, RefusedFilesAndBadUsageExitWithTheirReason) {
    std::string notJson = "not a scene";
    scrambleSceneFile(notJson);
    const std::string garbled = plainFile("garbled.scn", notJson);
    const std::string otherDevice =
        plainFile("other.json", R"({"code":"0xE002","type":"0x2F","magic":1,"scenes":[]})");
    struct Case {
        std::vector<std::string_view> arguments;
        int exitCode;
        const char* message;
    };
    const std::string missing = (folder / "missing.scn").string();
    const std::string refusedTarget = (folder / "x.scn").string();
    const std::string unwritable = (folder / "no-folder" / "x.scn").string();
    const std::string good = sceneFile("good.scn", 10);
    const std::string goodJson = plainFile("good.json", *readSceneFile(good));
    const std::string headerOnly = plainFile("header.json", R"({"code":"0xE001"})");
    const Case cases[] = {
        {{"show", garbled}, SceneFileTool::kFileRefused, "WRONG SCENE FILE!"},
        {{"from-json", otherDevice, refusedTarget},
         SceneFileTool::kFileRefused,
         "WRONG DEVICE CODE!"},
        {{"from-json", headerOnly, refusedTarget}, SceneFileTool::kFileRefused, "IMPORT FAIL!"},
        {{"from-json", goodJson, unwritable}, SceneFileTool::kFileRefused, "cannot write"},
        {{"diff", good, missing}, SceneFileTool::kFileRefused, "cannot read"},
        {{"show"}, SceneFileTool::kUsage, "usage:"},
        {{"rename", good}, SceneFileTool::kUsage, "usage:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.exitCode) << c.arguments[0];
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_FALSE(std::filesystem::exists(refusedTarget)) << "a refused document is not written";
}

} // namespace
} // namespace v32::scenetool
