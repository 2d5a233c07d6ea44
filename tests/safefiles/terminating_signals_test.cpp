// A terminating signal removes the new contents a process is writing and
// still ends it by that signal; a signal the process was started to ignore
// stays ignored. Each case runs in a child process, which the signal ends.
#include "safefiles/terminating_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "safefiles/replacement_file.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::size_t entryCount(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A child that makes a new content for folder/file (after ignoring
// ignored, if any), tells the parent through ready and waits for signals.
pid_t childWritingBeside(const fs::path& file, int ready, std::optional<int> ignored) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (ignored) ::signal(*ignored, SIG_IGN);
  safefiles::removeTemporariesOnTerminatingSignals();
  safefiles::Refusal refusal;
  auto replacement =
      safefiles::ReplacementFile::create(file, safefiles::WhenAbsent::refuse, refusal);
  if (!replacement || ::write(ready, "r", 1) != 1) ::_exit(2);
  for (;;) ::pause();
}

TEST(TerminatingSignals, RemoveTheNewContentsAndEndTheProcessByTheSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const test_support::ScratchFolder folder("safefiles-signal");
    folder.write("file", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = childWritingBeside(folder / "file", ready[1], std::nullopt);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(entryCount(folder), 2u);  // the file and its new content
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    EXPECT_EQ(entryCount(folder), 1u);
    EXPECT_EQ(folder.read("file"), "old");
    ::close(ready[0]);
    ::close(ready[1]);
  }
}

TEST(TerminatingSignals, AnIgnoredSignalStaysIgnored) {
  const test_support::ScratchFolder folder("safefiles-ignored");
  folder.write("file", "old");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = childWritingBeside(folder / "file", ready[1], SIGHUP);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::kill(child, SIGHUP);
  ::usleep(100 * 1000);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0);  // still running
  ::kill(child, SIGTERM);
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(entryCount(folder), 1u);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
