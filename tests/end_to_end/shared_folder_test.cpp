// Runs that share a folder: a second run while one goes on waits for it,
// says once who holds the folder's lock and gives up when its wait runs
// out; tessam and korveld started together, or two korveld runs, leave the
// files of whole runs, never a mix. Among the members of a shared folder's
// group (made up users, run from copies of the programs that they can
// reach): a member who runs tessam leaves the owner's files the owner's,
// the links a member plants never redirect the owner's runs, and a user
// who may only list the folder cannot stall them.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "example_folder.h"

namespace {

namespace fs = std::filesystem;
using example_folder::ExampleFolder;
using example_folder::Files;

std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ownProgramName() {
  std::ifstream in("/proc/self/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// Holds the folder's lock as a run of either program would; the programs
// then name this test process as its holder.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& folder)
      : lock_(safefiles::FolderLock::take(folder, std::chrono::seconds(0), {})) {}
  bool locked() const { return lock_ && lock_->held(); }
  void release() { lock_.reset(); }

 private:
  std::optional<safefiles::FolderLock> lock_;
};

// The waiting line, up to the user that holds the lock (named as the
// system knows it), and from there to its end.
const std::string kWaitStart =
    "waiting for the other run in this folder to end (tessam and korveld run one at a time in a "
    "folder): ";
std::string waitEnd(int seconds) {
  return " holds its lock; this run gives up after " + std::to_string(seconds) +
         " seconds (FOLDER_LOCK_WAIT=seconds sets another wait)\n";
}
std::string heldByThisTest() {
  return ownProgramName() + " (process " + std::to_string(::getpid()) + ") of ";
}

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
    EXPECT_EQ(outcome.standardError.rfind(kWaitStart + heldByThisTest(), 0), 0u)
        << outcome.standardError;
    EXPECT_TRUE(outcome.standardError.ends_with(waitEnd(3600))) << outcome.standardError;
    EXPECT_EQ(std::count(outcome.standardError.begin(), outcome.standardError.end(), '\n'), 1);
  }
  EXPECT_EQ(folder.read("tessam.out"), report);
  EXPECT_EQ(folder.patternFiles(), set);
  EXPECT_NE(folder.read("clunum.txt"), "");
}

// FOLDER_LOCK_WAIT sets the wait: when it runs out, the run says so in a
// second line, touches nothing and ends with the status that says it may
// be tried again later.
TEST(SharedFolder, AWaitThatRunsOutGivesUpWithALineAndItsStatusAndChangesNothing) {
  const ExampleFolder folder("shared-" + testName());
  ASSERT_EQ(folder.tessam().exitStatus, 0);
  const Files set = folder.patternFiles();
  const std::string report = folder.read("tessam.out");
  LockHolder otherRun(folder.path());
  ASSERT_TRUE(otherRun.locked());
  for (const char* program : {"tessam", "korveld"}) {
    SCOPED_TRACE(program);
    limited::Limits limits;
    limits.environment = {"FOLDER_LOCK_WAIT=1"};
    const auto started = std::chrono::steady_clock::now();
    const limited::Outcome outcome =
        std::string(program) == "tessam" ? folder.tessam(limits) : folder.korveld(limits);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(outcome.exitStatus, 75);
    EXPECT_EQ(outcome.standardOutput, "");
    const std::string& lines = outcome.standardError;
    const std::size_t secondLine = lines.find('\n') + 1;
    EXPECT_EQ(lines.rfind(kWaitStart + heldByThisTest(), 0), 0u) << lines;
    EXPECT_TRUE(lines.substr(0, secondLine).ends_with(waitEnd(1))) << lines;
    const std::string gaveUp = lines.substr(secondLine);
    EXPECT_EQ(gaveUp.rfind("gave up after waiting 1 seconds for the other run in this folder to "
                           "end: " +
                               heldByThisTest(),
                           0),
              0u)
        << gaveUp;
    EXPECT_TRUE(
        gaveUp.ends_with(" still holds its lock; nothing was read or written "
                         "(FOLDER_LOCK_WAIT=seconds waits longer)\n"))
        << gaveUp;
  }
  EXPECT_EQ(folder.read("tessam.out"), report);
  EXPECT_EQ(folder.patternFiles(), set);
  EXPECT_EQ(folder.read("korveld.out"), "");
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
constexpr uid_t kOutsider = 61021;
constexpr gid_t kOutsidersGroup = 61022;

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

// The folder and its files become the owner's, in the shared group.
void shareWithTheGroup(const fs::path& folder, mode_t folderMode) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), kOwner, kSharedGroup), 0);
    if (!entry.is_symlink()) {
      ASSERT_EQ(::chmod(entry.path().c_str(), 0660), 0);
    }
  }
  ASSERT_EQ(::chown(folder.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), folderMode), 0);
}

TEST(SharedFolder, RunByAnotherMemberOfTheGroupKeepsTheOwnersFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the programs as other users";
  const reachable::ProgramCopies copies({TESSAM_PROGRAM, KORVELD_PROGRAM});
  for (const limited::Limits& user : {asOwner(), asMember()}) {
    if (const std::string why = copies.whyNotRunnableAs("tessam", user); !why.empty())
      GTEST_SKIP() << why;
  }
  const ExampleFolder folder(copies, "shared-" + testName());
  shareWithTheGroup(folder.path(), 0770);
  const limited::Outcome first = folder.tessam(asOwner());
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

// A member replaces a file of the owner's folder by a link to a file in
// the owner's private folder. Each of the owner's programs refuses that
// file with one line that names the link's owner (a table: a warning, and
// the run goes on) and writes nothing through it.
TEST(SharedFolder, LinksAnotherMemberPlantedAreNeverFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the programs as other users";
  const reachable::ProgramCopies copies({TESSAM_PROGRAM, KORVELD_PROGRAM, CSVPREP_PROGRAM});
  for (const char* program : {"tessam", "csvprep"}) {
    if (const std::string why = copies.whyNotRunnableAs(program, asOwner()); !why.empty())
      GTEST_SKIP() << why;
  }
  const ExampleFolder folder(copies, "shared-" + testName());
  fs::copy_file(fs::path(EXAMPLE_DIR) / "housevotes84.csv", folder.path() / "answers.csv");
  folder.write("memberships.csv", "");
  folder.write("solutions.csv", "");
  shareWithTheGroup(folder.path(), 02770);
  const fs::path privateFolder = copies.folder() / "private";
  fs::create_directory(privateFolder);
  const fs::path secret = privateFolder / "results.txt";
  std::ofstream(secret) << "the owner's own results\n";
  for (const fs::path& path : {privateFolder, secret}) {
    ASSERT_EQ(::chown(path.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chmod(path.c_str(), path == secret ? 0600 : 0700), 0);
  }
  ASSERT_EQ(folder.tessam(asOwner()).exitStatus, 0);
  ASSERT_EQ(folder.korveld(asOwner()).exitStatus, 0);

  struct Case {
    const char* planted;
    const char* program;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string line;  // the start of the line that refuses it, up to the link's owner
  };
  const std::string link = "is a symbolic link of ";
  for (const Case& c : {
           Case{"patterns.txt", "tessam", {}, 1, "*ERR* IO-09 file patterns.txt (unit 8) " + link},
           Case{"clunum.txt", "korveld", {}, 1, "*ERR* IO-09 file clunum.txt (unit 9) " + link},
           Case{"solutions.csv",
                "korveld",
                {},
                0,
                "warning: solutions.csv, the whole table: not written: " + link},
           Case{"tessam.in", "csvprep", {"answers.csv"}, 1, "error: ./tessam.in: " + link},
           Case{"clusters.csv",
                "csvprep",
                {"--join", ".", "answers.csv"},
                1,
                "error: ./clusters.csv: " + link},
       }) {
    SCOPED_TRACE(c.planted);
    const fs::path planted = folder.path() / c.planted;
    const std::string kept = folder.read(c.planted);
    std::error_code absent;
    fs::remove(planted, absent);
    fs::create_symlink(secret, planted);
    ASSERT_EQ(::lchown(planted.c_str(), kMember, kSharedGroup), 0);

    limited::Limits limits = asOwner();
    limits.arguments = c.arguments;
    if (std::string(c.program) == "korveld") limits.environment.push_back("KORVELD_THREADS=1");
    const limited::Outcome outcome = limited::run(folder.path(), copies.program(c.program), limits);
    EXPECT_EQ(outcome.exitStatus, c.exitStatus) << outcome.standardOutput << outcome.standardError;
    const std::string said = outcome.standardOutput + outcome.standardError;
    const std::size_t line = said.find(c.line);
    ASSERT_NE(line, std::string::npos) << said;
    EXPECT_NE(said.find("uid 61018, who is neither the user running this program nor the owner "
                        "of its folder",
                        line),
              std::string::npos)
        << said;
    EXPECT_EQ(readAll(secret), "the owner's own results\n");
    struct stat status {};
    ASSERT_EQ(::stat(secret.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_TRUE(fs::is_symlink(planted));

    fs::remove(planted);
    folder.write(c.planted, kept);
    ASSERT_EQ(::chown(planted.c_str(), kOwner, kSharedGroup), 0);
  }
}

// Someone who may list the owner's folder, but neither write it nor
// belong to its group, takes what locks he can: a lock on the folder itself
// (which anyone who may list it can take) and a lock on its lock file if he
// could open it. The owner's runs neither wait nor say anything.
TEST(SharedFolder, AnOutsiderWhoMayListTheFolderCannotStallItsRuns) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run the programs as other users";
  const reachable::ProgramCopies copies({TESSAM_PROGRAM, KORVELD_PROGRAM});
  if (const std::string why = copies.whyNotRunnableAs("tessam", asOwner()); !why.empty())
    GTEST_SKIP() << why;
  const ExampleFolder folder(copies, "shared-" + testName());
  shareWithTheGroup(folder.path(), 0755);
  ASSERT_EQ(folder.tessam(asOwner()).exitStatus, 0);  // makes the lock file

  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t outsider = ::fork();
  if (outsider == 0) {
    const gid_t groups[] = {kOutsidersGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(kOutsidersGroup) != 0 || ::setuid(kOutsider) != 0)
      ::_exit(3);
    const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    const bool folderLocked = folderFd >= 0 && ::flock(folderFd, LOCK_SH) == 0;
    const int lockFile =
        ::open((folder.path() / safefiles::kLockFileName).c_str(), O_RDONLY | O_NOFOLLOW);
    struct flock shared {};
    shared.l_type = F_RDLCK;
    const bool lockFileLocked = lockFile >= 0 && ::fcntl(lockFile, F_SETLK, &shared) == 0;
    const char what = folderLocked && !lockFileLocked ? 'f' : lockFileLocked ? 'l' : 'n';
    char byte = 0;
    if (::write(ready[1], &what, 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(2);
    ::_exit(0);
  }
  char what = 0;
  ASSERT_EQ(::read(ready[0], &what, 1), 1);
  EXPECT_EQ(what, 'f');  // the folder, but not the lock file

  limited::Limits limits = asOwner();
  limits.timeLimit = std::chrono::seconds(60);
  const limited::Outcome outcome = folder.tessam(limits);
  EXPECT_FALSE(outcome.timedOut);
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardOutput;
  EXPECT_EQ(outcome.standardError, "");

  EXPECT_EQ(::write(release[1], "r", 1), 1);
  int status = 0;
  ::waitpid(outsider, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
