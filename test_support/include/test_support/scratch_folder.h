// Scratch folders for tests and benchmarks that work on files: a fresh
// empty folder per use, removed again when the object goes, with the few
// file operations the tests need to fill it and read back what a run wrote.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

namespace fs = std::filesystem;

// The whole content of a file as bytes; empty when it cannot be read.
std::string readFile(const fs::path& path);
// Replaces the file with content, byte for byte.
void writeFile(const fs::path& path, std::string_view content);

// Records joined as the record layer writes them, each ended by CR LF.
std::string crlfRecords(const std::vector<std::string>& lines);

class ScratchFolder {
 public:
  // A new empty folder under the system's temporary folder; label goes into
  // its name, so that a folder left by a crash shows who made it.
  explicit ScratchFolder(std::string_view label = "scratch");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The folder goes with the object it is moved to.
  ScratchFolder(ScratchFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

  const fs::path& path() const { return path_; }
  // Where a path is wanted (fs::exists(folder), runProgram(program, folder)).
  operator const fs::path&() const { return path_; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view content) const;
  std::string read(std::string_view name) const;
  void remove(std::string_view name) const;

  // Copies every plain file of source into the folder.
  void copyFilesFrom(const fs::path& source) const;
  // Creates the named files that do not exist yet, empty: the programs only
  // connect to files that exist, their output files too.
  void createEmptyFiles(std::initializer_list<std::string_view> names) const;

 private:
  fs::path path_;
};

}  // namespace test_support
