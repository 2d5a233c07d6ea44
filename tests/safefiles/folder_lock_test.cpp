// The folder lock: a second holder waits for the first and says so once
// before waiting; a folder that cannot be opened gives a lock that holds
// nothing and says why.
#include "safefiles/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "test_support/scratch_folder.h"

namespace {

TEST(FolderLock, ASecondHolderWaitsForTheFirstAndSaysSoOnce) {
  const test_support::ScratchFolder folder("safefiles-lock");
  int locked[2], release[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const auto lock = safefiles::FolderLock::take(folder.path(), {});
    char byte = 0;
    if (!lock.held() || ::write(locked[1], "l", 1) != 1 || ::read(release[0], &byte, 1) != 1)
      ::_exit(2);
    ::_exit(0);  // the lock goes with the process
  }
  char byte = 0;
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);

  int announced = 0;
  const auto lock = safefiles::FolderLock::take(folder.path(), [&] {
    ++announced;
    // Only now may the first holder go.
    EXPECT_EQ(::write(release[1], "r", 1), 1);
  });
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(lock.failure(), 0);
  EXPECT_EQ(announced, 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {locked[0], locked[1], release[0], release[1]}) ::close(fd);
}

TEST(FolderLock, AFolderThatCannotBeOpenedGivesALockThatHoldsNothing) {
  const test_support::ScratchFolder folder("safefiles-nolock");
  int announced = 0;
  const auto lock = safefiles::FolderLock::take(folder / "missing", [&] { ++announced; });
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(lock.failure(), ENOENT);
  EXPECT_EQ(announced, 0);
}

}  // namespace
