// A scratch working folder for whole runs of the korveld executable: write
// its input files, run it, read back what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korveld::testing {

// Records joined as the record layer writes them, each ended by CR LF.
inline std::string records(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class RunFolder {
 public:
  RunFolder() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("korveld-run-" + std::to_string(::getpid()) + "-" + info->name() + "-" +
             std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~RunFolder() { std::filesystem::remove_all(path_); }

  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs korveld here with the given relocation thread count; returns the
  // exit status, and keeps standard output for output().
  int run(int threads = 1) const {
    const std::string command = "cd '" + path_.string() + "' && KORVELD_THREADS=" +
                                std::to_string(threads) + " '" + KORVELD_EXECUTABLE +
                                "' > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const { return read("stdout.txt"); }

 private:
  std::filesystem::path path_;
};

}  // namespace korveld::testing
