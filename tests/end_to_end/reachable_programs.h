// Copies of the programs in a place other users can reach, for the tests
// that run them as another user. The build folder may lie in a folder only
// its owner may enter (root's 0700 home, a clone made in a `mktemp -d`
// folder), where another user could neither reach the programs nor a
// working folder beside them; the copies, and the working folders of such
// tests, go into a fresh folder under the system's temporary folder that
// everyone may enter. Before a test runs a copy as another user it asks
// runnableAs(), which runs the copy's --version as that user and says why
// it cannot be run (a temporary folder mounted noexec, say), so that the
// test skips with that reason instead of failing.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "limited_run.h"

namespace reachable {

namespace fs = std::filesystem;

class ProgramCopies {
 public:
  explicit ProgramCopies(std::initializer_list<fs::path> programs) {
    std::string pattern = (fs::temp_directory_path() / "reachable-programs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder " + pattern);
    folder_ = pattern;
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    for (const fs::path& program : programs) {
      fs::copy_file(program, folder_ / program.filename());
      fs::permissions(folder_ / program.filename(),
                      fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec);
    }
  }
  ~ProgramCopies() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  ProgramCopies(const ProgramCopies&) = delete;
  ProgramCopies& operator=(const ProgramCopies&) = delete;

  // The folder of the copies, which every user may enter: a place for the
  // working folders of the test too.
  const fs::path& folder() const { return folder_; }
  fs::path program(const std::string& name) const { return folder_ / name; }

  // Empty when the user and groups of asUser can run the copy of name;
  // otherwise why not, for the test's skip.
  std::string whyNotRunnableAs(const std::string& name, const limited::Limits& asUser) const {
    limited::Limits probe = asUser;
    probe.arguments = {"--version"};
    probe.timeLimit = std::chrono::seconds(30);
    const limited::Outcome outcome = limited::run(folder_, program(name), probe);
    if (outcome.exitStatus == 0) return {};
    const std::string user = asUser.user ? std::to_string(*asUser.user) : std::string("the user");
    if (outcome.exitStatus == limited::kSetUpFailed)
      return "this test cannot act as uid " + user + " here";
    return "uid " + user + " cannot run " + program(name).string() + " (exit status " +
           std::to_string(outcome.exitStatus) + ", signal " + std::to_string(outcome.signal) +
           "): " + outcome.standardError;
  }

 private:
  fs::path folder_;
};

}  // namespace reachable
