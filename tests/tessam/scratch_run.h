// Runs a console program in a scratch folder of the build tree and reads the
// files it leaves, for tests that compare whole output files.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace scratch {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// An empty folder of that name under the given parent, made afresh.
inline fs::path freshFolder(const fs::path& parent, const std::string& name) {
  const fs::path folder = parent / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Copies every file of source into folder.
inline void copyFiles(const fs::path& source, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
  }
}

// The programs need their output files to exist; creates those still missing.
inline void createEmptyFiles(const fs::path& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (!fs::exists(folder / name)) writeFile(folder / name, "");
  }
}

struct Outcome {
  int exitStatus;
  std::string standardOutput;
};

// Runs program with folder as its working folder; standard output is kept in
// the file run.stdout of that folder.
inline Outcome runIn(const fs::path& folder, const fs::path& program) {
  const std::string command = "cd '" + folder.string() + "' && '" + program.string() +
                              "' > run.stdout 2> run.stderr";
  const int status = std::system(command.c_str());
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return {exitStatus, readFile(folder / "run.stdout")};
}

}  // namespace scratch
