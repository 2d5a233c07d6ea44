// The road of one analysis: tessam counts the patterns of a small data file,
// korveld clusters them in the same folder, and the cluster of every case
// comes back in clunum.txt. Every expected file is worked out by hand.
//
// The data give four kept patterns (1,1), (1,0), (0,0), (0,1) with the counts
// 2, 1, 1, 1 (weights 1.0 + 1.5 and 1.0 + 0.25 truncate to 2 and 1); one case
// has a missing code and one forms a pattern whose count 0 is dropped. With
// the squared distance, two clusters and the generator's first start, the
// first repetition keeps its start partition 2, 2, 1, 1 at homogeneity
// 1.1666667; the second reaches the same value and so does not replace it.
#include <gtest/gtest.h>

#include <string>

#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixture = ROAD_FIXTURE_DIR;

using test_support::readFile;

TEST(AnalysisRoad, CountsClustersAndAssignsEveryCase) {
  const test_support::ScratchFolder folder("road");
  folder.copyFilesFrom(kFixture / "input");
  folder.createEmptyFiles(
      {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt", "korveld.out", "clunum.txt"});

  const test_support::ProgramOutcome counting =
      test_support::runProgram(TESSAM_PROGRAM, folder.path());
  ASSERT_EQ(counting.exitStatus, 0) << counting.standardOutput;
  for (const char* name : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"}) {
    EXPECT_EQ(folder.read(name), readFile(kFixture / "expected" / name)) << name;
  }

  const test_support::ProgramOutcome clustering =
      test_support::runProgram(KORVELD_PROGRAM, folder.path());
  ASSERT_EQ(clustering.exitStatus, 0) << clustering.standardOutput;
  EXPECT_EQ(folder.read("clunum.txt"), readFile(kFixture / "expected" / "clunum.txt"));

  const std::string report = folder.read("korveld.out");
  const std::string head = readFile(kFixture / "expected" / "korveld.out.head");
  const std::string tail = readFile(kFixture / "expected" / "korveld.out.tail");
  ASSERT_GE(report.size(), head.size() + tail.size());
  EXPECT_EQ(report.substr(0, head.size()), head);
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

}  // namespace
