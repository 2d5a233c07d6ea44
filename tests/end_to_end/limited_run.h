// Runs a console program in a folder as a child process under limits that
// make its writes or its memory fail: a file size limit, an address space
// limit, preloaded failing file calls, write-protected files that root may
// not override, a standard output whose reader has gone. Standard output and
// standard error come back through pipes, which no file size limit cuts.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
};

struct Outcome {
  int exitStatus = -1;  // -1 when the child did not exit normally
  int signal = 0;       // the signal that ended it, if one did
  std::string standardOutput;
  std::string standardError;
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
  ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

}  // namespace detail

inline Outcome run(const std::filesystem::path& folder, const std::filesystem::path& program,
                   const Limits& limits = {}) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  if (limits.standardOutputGone) {
    ::close(out[0]);
    out[0] = -1;
  }
  const pid_t child = ::fork();
  if (child == 0) detail::childRun(folder, program, limits, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  Outcome outcome;
  // Both pipes are read together, so that neither fills while the other is
  // waited for.
  std::vector<pollfd> open;
  if (out[0] >= 0) open.push_back({out[0], POLLIN, 0});
  open.push_back({err[0], POLLIN, 0});
  char buffer[4096];
  while (!open.empty()) {
    if (::poll(open.data(), open.size(), -1) < 0) {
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
        (open[i].fd == out[0] ? outcome.standardOutput : outcome.standardError).append(buffer, got);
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
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

}  // namespace limited
