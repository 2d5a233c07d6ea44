// Name resolution and whole-file replacement in a folder of parameter files.
#include "params/parameter_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace ludrak {
namespace {
namespace fs = std::filesystem;

class ParameterFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("ludrak-folder-" + std::to_string(seed()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string content(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> names() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path folder_;
};

TEST_F(ParameterFolderTest, ResolvesExactThenIgnoringCaseThenAsWritten) {
  ParameterFolder folder(folder_);
  EXPECT_EQ(folder.resolve("TESSAM.IN"), folder_ / "TESSAM.IN");
  put("tessam.in", "x");
  EXPECT_EQ(folder.resolve("TESSAM.IN"), folder_ / "tessam.in");
  put("Tessam.In", "y");
  EXPECT_EQ(folder.resolve("TESSAM.IN"), folder_ / "Tessam.In");  // first in name order
  put("TESSAM.IN", "z");
  EXPECT_EQ(folder.resolve("TESSAM.IN"), folder_ / "TESSAM.IN");
  EXPECT_EQ(folder.resolve("KORVELD.IN"), folder_ / "KORVELD.IN");
}

TEST_F(ParameterFolderTest, ReadsTheFileItResolvesTo) {
  ParameterFolder folder(folder_);
  EXPECT_FALSE(folder.read("KORVELD.IN").has_value());
  put("korveld.in", std::string("a\r\nb\0c", 6));
  EXPECT_EQ(folder.read("KORVELD.IN"), std::string("a\r\nb\0c", 6));
  fs::create_directory(folder_ / "TESSAM.IN");
  EXPECT_FALSE(folder.read("TESSAM.IN").has_value());
}

TEST_F(ParameterFolderTest, ReplaceCreatesTheUpperCaseNameWhenNoneExists) {
  ParameterFolder folder(folder_);
  ASSERT_TRUE(folder.replace("TESSAM.IN", "first\r\n"));
  ASSERT_TRUE(folder.replace("TESSAM.IN", "second\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});
  EXPECT_EQ(content("TESSAM.IN"), "second\r\n");
}

TEST_F(ParameterFolderTest, ReplaceKeepsTheNameAndPermissionsOfAnExistingFile) {
  put("korveld.in", "a much longer old content\r\n");
  fs::permissions(folder_ / "korveld.in", fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::group_write);
  ParameterFolder folder(folder_);
  ASSERT_TRUE(folder.replace("KORVELD.IN", "new\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"korveld.in"});
  EXPECT_EQ(content("korveld.in"), "new\r\n");
  EXPECT_EQ(fs::status(folder_ / "korveld.in").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::group_write);
}

TEST_F(ParameterFolderTest, AFailedReplaceLeavesNothingBehind) {
  // A directory in the file's place cannot be replaced by a file.
  fs::create_directory(folder_ / "TESSAM.IN");
  ParameterFolder folder(folder_);
  EXPECT_FALSE(folder.replace("TESSAM.IN", "lines\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});
  EXPECT_TRUE(fs::is_directory(folder_ / "TESSAM.IN"));

  ParameterFolder missing(folder_ / "no-such-folder");
  EXPECT_FALSE(missing.replace("TESSAM.IN", "lines\r\n"));
}

}  // namespace
}  // namespace ludrak
