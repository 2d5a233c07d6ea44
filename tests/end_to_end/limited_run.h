// Runs a console program in a folder as a child process under limits that
// make its writes or its memory fail: a file size limit, an address space
// limit, preloaded failing file calls, write-protected files that root may
// not override, a standard output whose reader has gone; as another user;
// stopped by SIGTERM at a chosen moment, and killed when it overruns a time
// limit, so that a hanging program fails its test instead of blocking it.
// Standard output and standard error come back through pipes, which no
// file size limit cuts.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace limited {

struct Limits {
  std::optional<rlim_t> fileSize;      // bytes
  std::optional<rlim_t> addressSpace;  // bytes
  // File modes hold for root too: the capabilities that override them are
  // dropped from what the program can ever have.
  bool fileModesBindRoot = false;
  // Standard output is a pipe whose reading end is already closed.
  bool standardOutputGone = false;
  std::vector<std::string> environment;  // "NAME=value" added to the child's
  // The user and the groups the program runs as, the first group its
  // primary one (root may switch).
  std::optional<uid_t> user;
  std::vector<gid_t> groups;
  std::vector<std::string> arguments;  // after the program's name
  // SIGTERM this long after the start, if the program still runs.
  std::optional<std::chrono::microseconds> terminateAfter;
  // SIGKILL this long after the start: the outcome then says timedOut.
  std::chrono::seconds timeLimit{120};
};

struct Outcome {
  int exitStatus = -1;  // -1 when the child did not exit normally
  int signal = 0;       // the signal that ended it, if one did
  bool timedOut = false;
  std::string standardOutput;
  std::string standardError;
};

// A program started and not yet waited for.
struct Started {
  pid_t child = -1;
  int out = -1;  // reading ends of its standard output and error
  int err = -1;
  std::chrono::steady_clock::time_point at;
};

// 125 from the child: a limit could not be set up.
inline constexpr int kSetUpFailed = 125;

namespace detail {

[[noreturn]] inline void childRun(const std::filesystem::path& folder,
                                  const std::filesystem::path& program, const Limits& limits,
                                  int out, int err) {
  if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(kSetUpFailed);
  if (::chdir(folder.c_str()) != 0) ::_exit(kSetUpFailed);
  if (limits.fileSize) {
    const rlimit limit{*limits.fileSize, *limits.fileSize};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kSetUpFailed);
  }
  if (limits.addressSpace) {
    const rlimit limit{*limits.addressSpace, *limits.addressSpace};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(kSetUpFailed);
  }
  if (limits.fileModesBindRoot && ::geteuid() == 0) {
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) ::_exit(kSetUpFailed);
    }
  }
  for (const std::string& setting : limits.environment) {
    const std::size_t equals = setting.find('=');
    ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  if (!limits.groups.empty() && (::setgroups(limits.groups.size(), limits.groups.data()) != 0 ||
                                 ::setgid(limits.groups.front()) != 0)) {
    ::_exit(kSetUpFailed);
  }
  if (limits.user && ::setuid(*limits.user) != 0) ::_exit(kSetUpFailed);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : limits.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace detail

inline Started start(const std::filesystem::path& folder, const std::filesystem::path& program,
                     const Limits& limits = {}) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  if (limits.standardOutputGone) {
    ::close(out[0]);
    out[0] = -1;
  }
  Started started;
  started.at = std::chrono::steady_clock::now();
  started.child = ::fork();
  if (started.child == 0) detail::childRun(folder, program, limits, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  started.out = out[0];
  started.err = err[0];
  return started;
}

// Reads what the program writes until it ends, sending the signals that
// limits asks for on the way, and waits for it.
inline Outcome finish(const Started& started, const Limits& limits = {}) {
  using Clock = std::chrono::steady_clock;
  Outcome outcome;
  // Both pipes are read together, so that neither fills while the other is
  // waited for.
  std::vector<pollfd> open;
  if (started.out >= 0) open.push_back({started.out, POLLIN, 0});
  open.push_back({started.err, POLLIN, 0});
  bool terminated = false;
  char buffer[4096];
  while (!open.empty()) {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = started.at + limits.timeLimit;
    if (limits.terminateAfter && !terminated) {
      const Clock::time_point stop = started.at + *limits.terminateAfter;
      if (now >= stop) {
        ::kill(started.child, SIGTERM);
        terminated = true;
      } else {
        next = std::min(next, stop);
      }
    }
    if (now >= started.at + limits.timeLimit && !outcome.timedOut) {
      ::kill(started.child, SIGKILL);
      outcome.timedOut = true;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    const int ready = ::poll(open.data(), open.size(), static_cast<int>(std::max<long>(wait, 0)));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < open.size();) {
      if (open[i].revents == 0) {
        ++i;
        continue;
      }
      const ssize_t got = ::read(open[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        (open[i].fd == started.out ? outcome.standardOutput : outcome.standardError)
            .append(buffer, got);
        ++i;
      } else if (got < 0 && errno == EINTR) {
        ++i;
      } else {
        ::close(open[i].fd);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  int status = 0;
  while (::waitpid(started.child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

inline Outcome run(const std::filesystem::path& folder, const std::filesystem::path& program,
                   const Limits& limits = {}) {
  return finish(start(folder, program, limits), limits);
}

}  // namespace limited
