// The lists of what each program reads and writes, against the names the
// users see in their folders.
#include "file_layouts/file_lists.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace file_layouts::file_lists {
namespace {

std::vector<std::string> names(std::span<const char* const> list) {
  return {list.begin(), list.end()};
}

using Names = std::vector<std::string>;

TEST(FileLists, NameWhatEachProgramReadsAndWrites) {
  EXPECT_EQ(names(kTessamInputs), (Names{"tessam.in", "tessam.dat"}));
  EXPECT_EQ(names(kTessamOutputs),
            (Names{"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"}));
  EXPECT_EQ(names(kKorveldInputs),
            (Names{"korveld.in", "patterns.txt", "patnums.txt", "numpats.txt", "case_ids.csv"}));
  EXPECT_EQ(names(kKorveldOutputs), (Names{"korveld.out", "clunum.txt"}));
  EXPECT_EQ(names(kKorveldTables), (Names{"memberships.csv", "solutions.csv", "profiles.csv",
                                          "silhouettes.csv", "cluster_counts.csv"}));
  EXPECT_EQ(names(kConverterOutputs),
            (Names{"tessam.in", "tessam.dat", "korveld.in", "case_ids.csv"}));
  EXPECT_EQ(names(kJoinOutputs), (Names{"clusters.csv"}));
}

TEST(FileLists, TheFilesCreatedEmptyAreEverythingTheProgramsWriteTessamsFirst) {
  Names written = names(kTessamOutputs);
  for (const char* name : kKorveldOutputs) written.push_back(name);
  for (const char* name : kKorveldTables) written.push_back(name);
  EXPECT_EQ(names(kCreatedEmpty), written);
}

}  // namespace
}  // namespace file_layouts::file_lists
