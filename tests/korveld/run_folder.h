// A scratch working folder for whole runs of the korveld executable: write
// its input files, run it, read back what it wrote.
#pragma once

#include <string>
#include <vector>

#include "test_support/program_run.h"
#include "test_support/scratch_folder.h"

namespace korveld::testing {

// Records joined as the record layer writes them, each ended by CR LF.
inline std::string records(const std::vector<std::string>& lines) {
  return test_support::crlfRecords(lines);
}

class RunFolder : public test_support::ScratchFolder {
 public:
  RunFolder() : ScratchFolder("korveld-run") {}

  // Runs korveld here with the given relocation thread count; returns the
  // exit status, and keeps standard output for output() and standard error
  // for errors().
  int run(int threads = 1) {
    const test_support::ProgramOutcome outcome = test_support::runProgram(
        KORVELD_EXECUTABLE, path(), {{"KORVELD_THREADS", std::to_string(threads)}});
    output_ = outcome.standardOutput;
    errors_ = outcome.standardError;
    return outcome.exitStatus;
  }
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  std::string output_;
  std::string errors_;
};

}  // namespace korveld::testing
