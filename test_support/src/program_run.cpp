// Starts the program with fork and exec rather than through a shell, so
// that no folder or program name is ever read as shell text. Its output
// goes to temporary files outside the run's folder, which leaves the folder
// holding only what the program itself wrote.
#include "test_support/program_run.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "test_support/scratch_folder.h"

extern char** environ;

namespace test_support {

namespace {

// The current environment with the given variables set, as "NAME=value".
std::vector<std::string> environmentWith(const EnvironmentVariables& added) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const auto& variable : added) replaced = replaced || variable.first == name;
    if (!replaced) entries.push_back(text);
  }
  for (const auto& [name, value] : added) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace

ProgramOutcome runProgram(const fs::path& program, const fs::path& folder,
                          const EnvironmentVariables& environment,
                          const std::vector<std::string>& arguments) {
  const ScratchFolder capture("program-output");
  const std::string outputPath = (capture / "stdout").string();
  const std::string errorPath = (capture / "stderr").string();
  const std::string programPath = program.string();
  const std::string folderPath = folder.string();

  // Everything the child needs is made before fork: between fork and exec
  // only calls that allocate nothing are safe.
  std::vector<std::string> entries = environmentWith(environment);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = {programPath};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
        ::chdir(folderPath.c_str()) != 0) {
      ::_exit(127);
    }
    ::execve(programPath.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  ProgramOutcome outcome;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.standardOutput = readFile(outputPath);
  outcome.standardError = readFile(errorPath);
  return outcome;
}

}  // namespace test_support
