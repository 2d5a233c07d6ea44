// Runs that share a folder: a second run while one goes on waits for it
// and says so once; tessam and korveld started together, or two korveld
// runs, leave the files of whole runs, never a mix; and a member of the
// folder's group who runs tessam leaves the owner's files the owner's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "example_folder.h"

namespace {

using example_folder::ExampleFolder;
using example_folder::Files;

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

const std::string kWaitLine =
    "waiting for the other run in this folder to end (tessam and korveld run one at a time in a "
    "folder)\n";

// Holds the folder's lock as a run of either program would.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
  }
  ~LockHolder() { release(); }
  bool locked() const { return locked_; }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};

// Without reaping it, so that finish() still gets its status.
bool stillRunning(const limited::Started& started) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(started.child), &info, WEXITED | WNOHANG | WNOWAIT) ==
             0 &&
         info.si_pid == 0;
}

TEST(SharedFolder, SecondRunWaitsForTheFirstAndSaysSoOnce) {
  const ExampleFolder folder("shared-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const Files set = folder.patternFiles();
  const std::string report = folder.read("tessam.out");
  folder.write("tessam.out", "");

  for (const char* program : {"tessam", "korveld"}) {
    SCOPED_TRACE(program);
    LockHolder otherRun(folder.path());
    ASSERT_TRUE(otherRun.locked());
    const limited::Started started =
        std::string(program) == "tessam" ? folder.startTessam() : folder.startKorveld();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(stillRunning(started));
    // Nothing is touched while it waits.
    EXPECT_EQ(folder.read("tessam.out"), std::string(program) == "tessam" ? "" : report);
    EXPECT_EQ(folder.read("korveld.out"), "");
    otherRun.release();
    const limited::Outcome outcome = limited::finish(started);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardOutput;
    EXPECT_EQ(outcome.standardError, kWaitLine);
  }
  EXPECT_EQ(folder.read("tessam.out"), report);
  EXPECT_EQ(folder.patternFiles(), set);
  EXPECT_NE(folder.read("clunum.txt"), "");
}

// korveld started with tessam reads the pattern set before tessam's run or
// after it, whole: its report and clunum.txt are those of a korveld run on
// one of the two sets alone.
TEST(SharedFolder, TessamAndKorveldStartedTogetherNeverMixTwoSets) {
  const ExampleFolder folder("shared-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const Files previousSet = folder.patternFiles();
  const Files fromPrevious = folder.clusteringFiles();
  const std::string previousData = folder.read("tessam.dat");
  const std::string previousParameters = folder.read("tessam.in");
  folder.changeTheData();
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const Files fromNext = folder.clusteringFiles();
  ASSERT_NE(fromPrevious, fromNext);

  for (int trial = 0; trial < 10; ++trial) {
    SCOPED_TRACE(trial);
    folder.write(previousSet);
    const limited::Started counting = folder.startTessam();
    const limited::Started clustering = folder.startKorveld();
    EXPECT_EQ(limited::finish(counting).exitStatus, 0);
    EXPECT_EQ(limited::finish(clustering).exitStatus, 0);
    const Files result = folder.clusteringFiles();
    EXPECT_TRUE(result == fromPrevious || result == fromNext);
  }
  folder.write("tessam.dat", previousData);
  folder.write("tessam.in", previousParameters);
}

// Two korveld runs on two parameter files: the second file is put in place
// as the first run starts, or a little later. Each run's report and
// clunum.txt go together.
TEST(SharedFolder, TwoKorveldRunsLeaveTheFilesOfOneRun) {
  const ExampleFolder folder("shared-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  // NMAX 99: long enough runs for the two to overlap.
  std::string firstParameters = folder.read("korveld.in");
  firstParameters.replace(18, 3, " 99");
  folder.write("korveld.in", firstParameters);
  std::string secondParameters = firstParameters;
  secondParameters.replace(13, 2, "02");  // two clusters only
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const Files fromFirst = folder.clusteringFiles();
  folder.write("korveld.in", secondParameters);
  ASSERT_EQ(folder.korveld().exitStatus, 0);
  const Files fromSecond = folder.clusteringFiles();
  ASSERT_NE(fromFirst.at("clunum.txt"), fromSecond.at("clunum.txt"));

  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE(trial);
    folder.write("korveld.in", firstParameters);
    const limited::Started one = folder.startKorveld();
    // Time for the first run to read its parameters.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * trial));
    folder.replace("korveld.in", secondParameters);
    const limited::Started other = folder.startKorveld();
    EXPECT_EQ(limited::finish(one).exitStatus, 0);
    EXPECT_EQ(limited::finish(other).exitStatus, 0);
    const Files result = folder.clusteringFiles();
    EXPECT_TRUE(result == fromFirst || result == fromSecond);
  }
}

// Users and groups made up for the test: root may run a program as any
// numbers, whether or not the system knows them by name.
constexpr uid_t kOwner = 61017;
constexpr uid_t kMember = 61018;
constexpr gid_t kSharedGroup = 61019;
constexpr gid_t kMembersOwnGroup = 61020;

limited::Limits asOwner() {
  limited::Limits limits;
  limits.user = kOwner;
  limits.groups = {kSharedGroup};
  return limits;
}

// The member's own group comes first, as after a login: a new file would
// belong to it.
limited::Limits asMember() {
  limited::Limits limits;
  limits.user = kMember;
  limits.groups = {kMembersOwnGroup, kSharedGroup};
  return limits;
}

TEST(SharedFolder, RunByAnotherMemberOfTheGroupKeepsTheOwnersFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the programs as other users";
  const ExampleFolder folder("shared-" + testName());
  ASSERT_EQ(::chown(folder.path().c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0770), 0);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ASSERT_EQ(::chown(entry.path().c_str(), kOwner, kSharedGroup), 0);
    ASSERT_EQ(::chmod(entry.path().c_str(), 0660), 0);
  }
  const limited::Outcome first = folder.tessam(asOwner());
  if (first.exitStatus == limited::kSetUpFailed)
    GTEST_SKIP() << "the programs cannot be run as other users here";
  ASSERT_EQ(first.exitStatus, 0) << first.standardOutput;
  const Files set = folder.patternFiles();

  const limited::Outcome byMember = folder.tessam(asMember());
  EXPECT_EQ(byMember.exitStatus, 0) << byMember.standardOutput;
  for (const char* name : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt"}) {
    SCOPED_TRACE(name);
    struct stat status {};
    ASSERT_EQ(::stat((folder.path() / name).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOwner);
    EXPECT_EQ(status.st_gid, kSharedGroup);
    EXPECT_EQ(status.st_mode & 07777, 0660u);
  }
  EXPECT_EQ(folder.patternFiles(), set);
  EXPECT_EQ(folder.leftovers(), std::vector<std::string>{});

  const limited::Outcome clustering = folder.korveld(asOwner());
  EXPECT_EQ(clustering.exitStatus, 0) << clustering.standardOutput;
  EXPECT_NE(folder.read("clunum.txt"), "");
}

}  // namespace
