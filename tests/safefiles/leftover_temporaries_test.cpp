// The sweep of leftovers removes the hidden new contents of the named
// files, plain files only, and nothing that merely looks like them.
#include "safefiles/leftover_temporaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(LeftoverTemporaries, OnlyTheNewContentsOfTheNamedFilesGo) {
  const test_support::ScratchFolder folder("safefiles-sweep");
  const std::vector<std::string> removed = {".patterns.txt.partial-AAAAAAAAAA",
                                            ".patterns.txt.partial-z09Zaq1XyB",
                                            ".numpats.txt.partial-0000000000"};
  const std::vector<std::string> kept = {
      "patterns.txt",
      ".patterns.txt.partial-AAAAAAAAA",    // one letter short
      ".patterns.txt.partial-AAAAAAAAAAA",  // one letter more
      ".patterns.txt.partial-AAAAA-AAAA",   // not a letter
      ".patterns.txt.backup-AAAAAAAAAA",    // another word
      "patterns.txt.partial-AAAAAAAAAA",    // not hidden
      ".tessam.out.partial-AAAAAAAAAA",     // a file not named
      ".patnums.txt.partial-dirAAAAAAA",    // a folder
      ".patnums.txt.partial-linkAAAAAA",    // a link
  };
  for (const std::string& name : removed) folder.write(name, "x");
  for (const std::string& name : kept) {
    if (name.find("dir") != std::string::npos) {
      fs::create_directory(folder / name);
    } else if (name.find("link") != std::string::npos) {
      fs::create_symlink("patterns.txt", folder / name);
    } else {
      folder.write(name, "x");
    }
  }
  const std::vector<std::string> names = {"patterns.txt", "patnums.txt", "numpats.txt"};
  EXPECT_EQ(safefiles::removeLeftoverTemporaries(folder.path(), names), 3);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

}  // namespace
