// The folder lock: a second holder waits for the first, is told once who
// holds it, and gives up when its wait runs out; only those who may write
// the folder can open the lock file, which is never a link; a folder that
// cannot be opened gives a lock that holds nothing and says why.
#include "safefiles/folder_lock.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process that holds the folder's lock until released.
class OtherHolder {
 public:
  explicit OtherHolder(const fs::path& folder) {
    int locked[2];
    if (::pipe(locked) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      const auto lock = safefiles::FolderLock::take(folder, 0s, {});
      char byte = 0;
      if (!lock.held() || ::write(locked[1], "l", 1) != 1) ::_exit(2);
      (void)::read(release_[0], &byte, 1);
      ::_exit(0);  // the lock goes with the process
    }
    char byte = 0;
    holds_ = ::read(locked[0], &byte, 1) == 1;
    ::close(locked[0]);
    ::close(locked[1]);
  }
  ~OtherHolder() {
    release();
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    ::close(release_[0]);
    ::close(release_[1]);
  }
  bool holds() const { return holds_; }
  pid_t process() const { return child_; }
  void release() {
    if (!released_) released_ = ::write(release_[1], "r", 1) == 1;
  }

 private:
  int release_[2] = {-1, -1};
  pid_t child_ = -1;
  bool holds_ = false;
  bool released_ = false;
};

std::string ownProgramName() {
  std::ifstream in("/proc/self/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

TEST(FolderLock, ASecondHolderWaitsForTheFirstAndIsToldOnceWhoHoldsIt) {
  const test_support::ScratchFolder folder("safefiles-lock");
  OtherHolder first(folder.path());
  ASSERT_TRUE(first.holds());

  std::vector<safefiles::LockHolder> told;
  const auto lock = safefiles::FolderLock::take(folder.path(), 60s, [&](const auto& holder) {
    told.push_back(holder);
    first.release();  // only now may the first holder go
  });
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(lock.failure(), 0);
  EXPECT_FALSE(lock.gaveUp());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].process, first.process());
  EXPECT_EQ(told[0].user, ::geteuid());
  EXPECT_EQ(told[0].program, ownProgramName());
  EXPECT_EQ(told[0].describe().rfind(
                ownProgramName() + " (process " + std::to_string(first.process()) + ") of ", 0),
            0u)
      << told[0].describe();
}

TEST(FolderLock, AWaitThatRunsOutGivesUpAndNamesTheHolder) {
  const test_support::ScratchFolder folder("safefiles-lock-wait");
  OtherHolder first(folder.path());
  ASSERT_TRUE(first.holds());
  const auto started = std::chrono::steady_clock::now();
  int announced = 0;
  const auto lock =
      safefiles::FolderLock::take(folder.path(), 1s, [&](const auto&) { ++announced; });
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(lock.gaveUp());
  EXPECT_EQ(lock.failure(), 0);
  EXPECT_EQ(lock.holder().process, first.process());
  EXPECT_EQ(announced, 1);
}

TEST(FolderLock, ALinkAtTheLockFilesNameIsNeverFollowedAndAMissingFolderIsNoLock) {
  const test_support::ScratchFolder folder("safefiles-lock-link");
  fs::create_symlink("elsewhere", folder / safefiles::kLockFileName);
  const auto linked = safefiles::FolderLock::take(folder.path(), 0s, {});
  EXPECT_FALSE(linked.held());
  EXPECT_EQ(linked.failure(), ELOOP);
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));

  const auto missing = safefiles::FolderLock::take(folder / "missing", 0s, {});
  EXPECT_FALSE(missing.held());
  EXPECT_EQ(missing.failure(), ENOENT);
}

// Users made up for the test: root may act as any.
constexpr uid_t kOwner = 61017;
constexpr uid_t kMember = 61018;
constexpr gid_t kSharedGroup = 61019;
constexpr gid_t kMembersOwnGroup = 61020;
constexpr uid_t kOutsider = 61021;
constexpr gid_t kOutsidersGroup = 61022;

struct User {
  uid_t uid;
  std::vector<gid_t> groups;
};

// What taking the lock as user gives, in a child process: 0 held, 1 held
// by another (gave up at once), 2 not lockable with EACCES, 3 otherwise,
// 4 when the child cannot act as that user.
int takeAs(const User& user, const fs::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(user.groups.size(), user.groups.data()) != 0 ||
        ::setgid(user.groups.front()) != 0 || ::setuid(user.uid) != 0)
      ::_exit(4);
    const auto lock = safefiles::FolderLock::take(folder, 0s, {});
    ::_exit(lock.held() ? 0 : lock.gaveUp() ? 1 : lock.failure() == EACCES ? 2 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// The lock file gets reading and writing for those who may write the
// folder, in the folder's owner and group: an outsider who may list the
// folder cannot even open it, and so cannot stall its runs.
TEST(FolderLock, OnlyThoseWhoMayWriteTheFolderCanOpenItsLockFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users";
  const User owner{kOwner, {kSharedGroup}};
  const User member{kMember, {kMembersOwnGroup, kSharedGroup}};
  const User outsider{kOutsider, {kOutsidersGroup}};
  struct Case {
    mode_t folderMode;
    const User* maker;  // nullptr: root
    mode_t lockFileMode;
    bool memberLocks;
  };
  for (const Case& c : {Case{0755, &owner, 0600, false}, Case{02770, &owner, 0660, true},
                        Case{0775, &member, 0660, true}, Case{02770, nullptr, 0660, true}}) {
    SCOPED_TRACE(c.folderMode);
    const test_support::ScratchFolder folder("safefiles-lock-users");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), kOwner, kSharedGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);

    if (c.maker == nullptr) {
      ASSERT_TRUE(safefiles::FolderLock::take(shared, 0s, {}).held());
    } else {
      const int made = takeAs(*c.maker, shared);
      if (made == 4) GTEST_SKIP() << "cannot act as another user here";
      ASSERT_EQ(made, 0);
    }
    struct stat status {};
    ASSERT_EQ(::lstat((shared / safefiles::kLockFileName).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.lockFileMode);
    EXPECT_EQ(status.st_uid, c.maker ? c.maker->uid : kOwner);
    EXPECT_EQ(status.st_gid, kSharedGroup);
    EXPECT_EQ(takeAs(owner, shared), 0);
    EXPECT_EQ(takeAs(member, shared), c.memberLocks ? 0 : 2);
    EXPECT_EQ(takeAs(outsider, shared), 2);
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
  }
}

}  // namespace
