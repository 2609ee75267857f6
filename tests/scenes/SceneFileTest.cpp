#include "app/scenes/SceneFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace v32 {
namespace {

class SceneFileTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("scene-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string bytesOnDisk(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SceneFileTest, TheFileHoldsTheDocumentScrambledAndReadsBackPlain) {
    // Longer than the key, so that the key's repetition is exercised.
    std::string document = R"({"code":"0xE001","text":[)";
    for (int i = 0; i < 40; ++i) {
        document += "\"item\",";
    }
    document += "\"\"]}";
    const std::filesystem::path path = folder / "show.scn";

    ASSERT_TRUE(writeSceneFile(path.string(), document));

    const std::string stored = bytesOnDisk(path);
    ASSERT_EQ(stored.size(), document.size()) << "no terminating NUL";
    EXPECT_EQ(stored.find("code"), std::string::npos);
    EXPECT_EQ(stored.find("item"), std::string::npos);
    EXPECT_EQ(readSceneFile(path.string()), document);
}

TEST_F(SceneFileTest, UnreadableAndUnwritablePathsFail) {
    EXPECT_FALSE(readSceneFile((folder / "missing.scn").string()).has_value());
    EXPECT_FALSE(writeSceneFile((folder / "no-such-folder" / "x.scn").string(), "{}"));
}

} // namespace
} // namespace v32
