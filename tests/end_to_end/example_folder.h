// A scratch folder with the shipped example's input files and empty output
// files, for the tests that run both programs on it as child processes
// (limited_run.h), also beside copies of the programs that other users can
// reach (reachable_programs.h), and the looks at it they share: the pattern files, the
// hidden new contents never renamed, the example's cases three times over.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "limited_run.h"
#include "reachable_programs.h"
#include "safefiles/folder_lock.h"

namespace example_folder {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

class ExampleFolder {
 public:
  // A fresh folder named label under the test's scratch folder, for the
  // programs of the build.
  explicit ExampleFolder(const std::string& label)
      : ExampleFolder(fs::path(SCRATCH_DIR) / label, TESSAM_PROGRAM, KORVELD_PROGRAM) {}
  // The same beside copies of the programs that other users can reach,
  // for those copies.
  ExampleFolder(const reachable::ProgramCopies& copies, const std::string& label)
      : ExampleFolder(copies.folder() / label, copies.program("tessam"),
                      copies.program("korveld")) {}

  ExampleFolder(fs::path path, fs::path tessamProgram, fs::path korveldProgram)
      : path_(std::move(path)),
        tessamProgram_(std::move(tessamProgram)),
        korveldProgram_(std::move(korveldProgram)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"})
      fs::copy_file(fs::path(EXAMPLE_DIR) / name, path_ / name);
    for (const char* name : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt",
                             "korveld.out", "clunum.txt"}) {
      write(name, "");
    }
  }
  ~ExampleFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ExampleFolder(const ExampleFolder&) = delete;
  ExampleFolder& operator=(const ExampleFolder&) = delete;

  const fs::path& path() const { return path_; }

  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // Writes through whatever stands at the name, keeping the file's owners.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  void write(const Files& files) const {
    for (const auto& [name, bytes] : files) write(name, bytes);
  }
  // Puts a new file in place at once, so that a run reading it meanwhile
  // finds the old one or the new one, whole.
  void replace(const std::string& name, const std::string& bytes) const {
    write("new-" + name, bytes);
    fs::rename(path_ / ("new-" + name), path_ / name);
  }

  Files patternFiles() const {
    return {{"numpats.txt", read("numpats.txt")},
            {"patterns.txt", read("patterns.txt")},
            {"patnums.txt", read("patnums.txt")}};
  }
  // The report and membership file of korveld, which belong together.
  Files clusteringFiles() const {
    return {{"korveld.out", read("korveld.out")}, {"clunum.txt", read("clunum.txt")}};
  }
  // Files whose names start with a dot: new contents never renamed (the
  // folder's lock file is no leftover).
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) {
      const std::string name = entry.path().filename().string();
      if (name.front() == '.' && name != safefiles::kLockFileName) found.push_back(name);
    }
    return found;
  }

  // The example's cases three times over, with the abridged report.
  void changeTheData() const {
    std::string parameters = read("tessam.in");
    parameters.replace(0, 5, "01305");
    const std::size_t reportMode = parameters.find("(16I2,F5.2)\r\n") + 13;
    parameters.replace(reportMode, 2, "01");
    write("tessam.in", parameters);
    const std::string cases = read("tessam.dat");
    write("tessam.dat", cases + cases + cases);
  }

  limited::Outcome tessam(const limited::Limits& limits = {}) const {
    return limited::run(path_, tessamProgram_, limits);
  }
  limited::Outcome korveld(const limited::Limits& limits = {}) const {
    return limited::run(path_, korveldProgram_, withOneThread(limits));
  }
  limited::Started startTessam(const limited::Limits& limits = {}) const {
    return limited::start(path_, tessamProgram_, limits);
  }
  limited::Started startKorveld(const limited::Limits& limits = {}) const {
    return limited::start(path_, korveldProgram_, withOneThread(limits));
  }

  // korveld's outcome is the same for every thread count; one thread keeps
  // the runs of a test from competing for the cores.
  static limited::Limits withOneThread(limited::Limits limits) {
    limits.environment.push_back("KORVELD_THREADS=1");
    return limits;
  }

 private:
  fs::path path_;
  fs::path tessamProgram_;
  fs::path korveldProgram_;
};

// Preloads the failing file calls (failing_calls.cpp) with one setting; the
// sanitizer runtime then no longer comes first, which it checks unless told
// not to.
inline limited::Limits failingCalls(const std::string& setting) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  limited::Limits limits;
  limits.environment = {
      "LD_PRELOAD=" + std::string(FAILING_CALLS_LIBRARY), setting,
      "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
  return limits;
}

// One error line that begins as given, exit status 1, no signal.
inline void expectErrorStop(const limited::Outcome& outcome, const std::string& start) {
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput.rfind(start, 0), 0u) << outcome.standardOutput;
}

}  // namespace example_folder
