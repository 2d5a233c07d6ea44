// Runs stopped from outside: killed outright between the renames of the
// pattern files (as by a power cut), ended by SIGTERM at random moments,
// and left waiting on FIFOs in place of their files. After each, no hidden
// new content stays behind (or the next run removes it), and the pattern
// files and clunum.txt are the previous complete set, the new one, or a set
// korveld refuses: never a mix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "example_folder.h"

namespace {

using example_folder::ExampleFolder;
using example_folder::expectErrorStop;
using example_folder::failingCalls;
using example_folder::Files;

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

const std::string kRefusedSetHint =
    "hint: korveld clusters the patterns that tessam writes to numpats.txt, patterns.txt and "
    "patnums.txt: run tessam first, in the same folder\n";

TEST(InterruptedRun, KilledBetweenTheRenamesLeavesASetKorveldRefuses) {
  const ExampleFolder folder("interrupted-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const Files previous = folder.patternFiles();
  folder.changeTheData();

  for (const char* file : {"patterns.txt", "patnums.txt"}) {
    SCOPED_TRACE(file);
    const limited::Outcome stopped =
        folder.tessam(failingCalls(std::string("KILL_AFTER_RENAME_ONTO=") + file));
    EXPECT_EQ(stopped.signal, SIGKILL);
    // numpats.txt was emptied before the first rename and is written last.
    EXPECT_EQ(folder.read("numpats.txt"), "");
    EXPECT_NE(folder.read("patterns.txt"), previous.at("patterns.txt"));
    const limited::Outcome refused = folder.korveld();
    expectErrorStop(refused, "*ERR* IO-09 end of file: file numpats.txt (unit 15) has no record 1");
    EXPECT_EQ(refused.standardError, kRefusedSetHint);
    folder.write(previous);
  }

  // Killed after the last rename: the new set is whole.
  const limited::Outcome last = folder.tessam(failingCalls("KILL_AFTER_RENAME_ONTO=numpats.txt"));
  EXPECT_EQ(last.signal, SIGKILL);
  EXPECT_EQ(folder.read("patnums.txt").size(), 1305u * 6);
  EXPECT_NE(folder.read("numpats.txt"), "");
  EXPECT_EQ(folder.korveld().exitStatus, 0);
}

// A folder that takes no new file, though its files may be written (so a
// member of a shared folder's group writes the owner's files too): the new
// pattern files are written over the old ones at the end, numpats.txt
// emptied first and written last, as where they are renamed. A kill after
// any step before the last, or SIGTERM at any moment, leaves the previous
// set, the new one or a set korveld refuses.
TEST(InterruptedRun, WrittenInPlaceEveryStopLeavesAWholeSetOrOneKorveldRefuses) {
  const ExampleFolder folder("interrupted-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const Files previous = folder.patternFiles();
  folder.changeTheData();
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const auto countingTime = std::chrono::steady_clock::now() - started;
  const Files next = folder.patternFiles();
  folder.write(previous);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    ASSERT_EQ(::chmod(entry.path().c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  // Writable again at the end, however the test ends, so that it can go.
  const std::unique_ptr<const ExampleFolder, void (*)(const ExampleFolder*)> writableAgain(
      &folder, [](const ExampleFolder* f) { ::chmod(f->path().c_str(), 0755); });
  const auto inPlace = [](limited::Limits limits) {
    limits.fileModesBindRoot = true;
    return limits;
  };

  for (const char* file : {"numpats.txt", "patterns.txt", "patnums.txt"}) {
    SCOPED_TRACE(file);
    const limited::Outcome stopped =
        folder.tessam(inPlace(failingCalls(std::string("KILL_AFTER_CUT_OF=") + file)));
    EXPECT_EQ(stopped.signal, SIGKILL);
    EXPECT_EQ(folder.read("numpats.txt"), "");
    const limited::Outcome refused = folder.korveld(inPlace({}));
    expectErrorStop(refused, "*ERR* IO-09 end of file: file numpats.txt (unit 15) has no record 1");
    folder.write(previous);
  }

  std::mt19937 chance(25);
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    limited::Limits limits = inPlace({});
    limits.terminateAfter = std::chrono::duration_cast<std::chrono::microseconds>(
        countingTime * std::uniform_real_distribution<>(0.0, 1.2)(chance));
    const limited::Outcome outcome = folder.tessam(limits);
    EXPECT_TRUE(outcome.exitStatus == 0 || outcome.signal == SIGTERM) << outcome.standardOutput;
    const Files set = folder.patternFiles();
    EXPECT_TRUE(set == previous || set == next || set.at("numpats.txt").empty());
    folder.write(previous);
  }
}

// A kill leaves the new contents not yet renamed; the next run of the
// program removes them, and nothing else that merely looks alike.
TEST(InterruptedRun, NextRunRemovesTheLeftoversOfAKilledOne) {
  const ExampleFolder folder("interrupted-" + testName());
  folder.changeTheData();
  folder.tessam(failingCalls("KILL_AFTER_RENAME_ONTO=patterns.txt"));
  EXPECT_EQ(folder.leftovers().size(), 2u);  // patnums.txt's and numpats.txt's

  const std::vector<std::string> alike = {".clunum.txt.backup", ".clunum.txt.partial-short",
                                          ".korveld.out.partial-AAAAAAAAAA",
                                          ".patterns.txt.partial-AAAAAAAAA!"};
  for (const std::string& name : alike) folder.write(name, "the user's");
  folder.write(".clunum.txt.partial-Zq3xW9bK0m", "left by korveld");
  // The lock file, made under such a name before it is linked to its own.
  folder.write(std::string(".") + safefiles::kLockFileName + ".partial-Zq3xW9bK0m", "");
  // korveld's tables, replaced whole without a unit, are swept the same way.
  folder.write("memberships.csv", "");
  folder.write(".memberships.csv.partial-Zq3xW9bK0m", "left by korveld");
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  std::vector<std::string> remaining = folder.leftovers();
  std::sort(remaining.begin(), remaining.end());
  EXPECT_EQ(remaining, alike);
}

// The moments are spread over the whole run, start to end; a SIGTERM ends
// the program by the signal, after its handler removed the new contents.
TEST(InterruptedRun, SigtermAtRandomMomentsLeavesNoTemporaryAndNoMix) {
  const ExampleFolder folder("interrupted-" + testName());
  std::string parameters = folder.read("korveld.in");
  parameters.replace(18, 3, " 30");  // NMAX 30: clunum.txt is replaced often
  folder.write("korveld.in", parameters);
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const Files previous = folder.patternFiles();
  const std::size_t membershipSize = folder.read("clunum.txt").size();
  ASSERT_EQ(membershipSize, 435u * 6);

  folder.changeTheData();
  auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const auto countingTime = std::chrono::steady_clock::now() - started;
  const Files next = folder.patternFiles();
  folder.write(previous);

  std::mt19937 chance(17);
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(trial);
    limited::Limits limits;
    limits.terminateAfter = std::chrono::duration_cast<std::chrono::microseconds>(
        countingTime * std::uniform_real_distribution<>(0.0, 1.2)(chance));
    const limited::Outcome outcome = folder.tessam(limits);
    EXPECT_TRUE(outcome.exitStatus == 0 || outcome.signal == SIGTERM);
    EXPECT_EQ(folder.leftovers(), std::vector<std::string>{});
    const Files set = folder.patternFiles();
    EXPECT_TRUE(set == previous || set == next || set.at("numpats.txt").empty());
    folder.write(previous);
  }

  started = std::chrono::steady_clock::now();
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const auto clusteringTime = std::chrono::steady_clock::now() - started;
  for (int trial = 0; trial < 15; ++trial) {
    SCOPED_TRACE(trial);
    limited::Limits limits;
    limits.terminateAfter = std::chrono::duration_cast<std::chrono::microseconds>(
        clusteringTime * std::uniform_real_distribution<>(0.0, 1.2)(chance));
    const limited::Outcome outcome = folder.korveld(limits);
    EXPECT_TRUE(outcome.exitStatus == 0 || outcome.signal == SIGTERM);
    EXPECT_EQ(folder.leftovers(), std::vector<std::string>{});
    EXPECT_EQ(folder.read("clunum.txt").size(), membershipSize);
  }
}

// A FIFO with no program at its other end: the run ends with its error
// line (reading finds the end at once, writing finds no reader), and the
// hint's look at the file does not wait for a writer either.
TEST(InterruptedRun, FifoAtEachFileNameEndsWithinSeconds) {
  const ExampleFolder folder("interrupted-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const Files set = folder.patternFiles();
  limited::Limits limits;
  limits.timeLimit = std::chrono::seconds(10);
  struct Case {
    const char* program;
    const char* file;
  };
  for (const Case& c : {Case{"tessam", "tessam.in"}, Case{"tessam", "tessam.dat"},
                        Case{"tessam", "tessam.out"}, Case{"tessam", "patterns.txt"},
                        Case{"tessam", "patnums.txt"}, Case{"tessam", "numpats.txt"},
                        Case{"korveld", "korveld.in"}, Case{"korveld", "korveld.out"},
                        Case{"korveld", "patterns.txt"}, Case{"korveld", "patnums.txt"},
                        Case{"korveld", "clunum.txt"}, Case{"korveld", "numpats.txt"}}) {
    SCOPED_TRACE(std::string(c.program) + " " + c.file);
    const std::string kept = folder.read(c.file);
    std::filesystem::remove(folder.path() / c.file);
    ASSERT_EQ(::mkfifo((folder.path() / c.file).c_str(), 0600), 0);
    const limited::Outcome outcome =
        std::string(c.program) == "tessam" ? folder.tessam(limits) : folder.korveld(limits);
    EXPECT_FALSE(outcome.timedOut);
    expectErrorStop(outcome, "*ERR* IO-09 ");
    std::filesystem::remove(folder.path() / c.file);
    folder.write(c.file, kept);
    folder.write(set);
  }
}

}  // namespace
