// Fuzz target for the two programs as a whole: the input holds tessam.in,
// tessam.dat and korveld.in, separated by lines of "%%". tessam runs on
// them in a scratch folder, then korveld on the files tessam left there.
// Any crash, abort or sanitizer report is a fault; so is a run that ends
// with status 0 after an error line, a run that ends with status 1 without
// exactly one, and a new file left beside an output file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "korveld/korveld_run.h"
#include "recordio/run_stop.h"
#include "recordio/warnings.h"
#include "tessam/counting_run.h"

namespace {

// Every file of the two programs; the outputs must exist before a run.
const char* const kOutputFiles[] = {"tessam.out",  "patterns.txt", "patnums.txt",
                                    "numpats.txt", "korveld.out",  "clunum.txt"};
const char* const kFiles[] = {"tessam.in",   "tessam.dat",   "korveld.in",
                              "tessam.out",  "patterns.txt", "patnums.txt",
                              "numpats.txt", "korveld.out",  "clunum.txt"};

void require(bool condition) {
  if (!condition) std::abort();
}

void writeFile(const char* name, std::string_view bytes) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  require(fd >= 0);
  require(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// A folder of its own in memory (the runs flush their files to disk), and
// standard output caught in a memory file so each run's lines can be
// checked.
class Scratch {
 public:
  Scratch() {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    folder_ = std::string(base) + "/fuzz-programs-XXXXXX";
    require(::mkdtemp(folder_.data()) != nullptr);
    home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(home_ >= 0);
    output_ = ::memfd_create("standard-output", MFD_CLOEXEC);
    require(output_ >= 0);
    std::fflush(stdout);
    require(::dup2(output_, STDOUT_FILENO) >= 0);
  }

  // The programs use fixed names in the current folder; the fuzzer's own
  // corpus paths are relative to the folder it was started in.
  void enter() const { require(::chdir(folder_.c_str()) == 0); }
  void leave() const { require(::fchdir(home_) == 0); }

  // The folder goes when the fuzzer ends normally; after a finding it stays
  // for a look.
  ~Scratch() {
    for (const char* name : kFiles) ::unlink((folder_ + "/" + name).c_str());
    ::rmdir(folder_.c_str());
  }

  // What the run printed since the last call.
  std::string takeOutput() {
    std::fflush(stdout);
    std::string text(static_cast<std::size_t>(::lseek(output_, 0, SEEK_END)), '\0');
    require(::pread(output_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()));
    require(::ftruncate(output_, 0) == 0);
    ::lseek(output_, 0, SEEK_SET);
    return text;
  }

 private:
  std::string folder_;
  int home_ = -1;
  int output_ = -1;
};

// Status 0 with nothing printed, or status 1 with one error line.
void checkRunEnd(int status, const std::string& output) {
  if (status == 0) {
    require(output.empty());
    return;
  }
  require(status == 1);
  require(output.rfind("*ERR* ", 0) == 0);
  require(output.find("\r\n") == output.size() - 2);
}

void requireNoFileLeftBeside() {
  DIR* folder = ::opendir(".");
  require(folder != nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    require(name == "." || name == ".." || name.front() != '.');
  }
  ::closedir(folder);
}

std::vector<std::string_view> parts(std::string_view input) {
  std::vector<std::string_view> found;
  for (;;) {
    const std::size_t separator = input.find("\n%%\n");
    found.push_back(input.substr(0, separator));
    if (separator == std::string_view::npos || found.size() == 3) break;
    input.remove_prefix(separator + 4);
  }
  found.resize(3);
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  scratch.enter();
  const std::vector<std::string_view> files =
      parts(std::string_view(reinterpret_cast<const char*>(data), size));
  writeFile("tessam.in", files[0]);
  writeFile("tessam.dat", files[1]);
  writeFile("korveld.in", files[2]);
  for (const char* output : kOutputFiles) writeFile(output, "");

  recordio::WarningSink warnings;
  const int counting = recordio::runWithErrorStop(
      [&](recordio::UnitTable& units) { tessam::runCounting(units, warnings); });
  checkRunEnd(counting, scratch.takeOutput());
  requireNoFileLeftBeside();
  korveld::RunConsole console{warnings, nullptr};
  const int clustering = recordio::runWithErrorStop(
      [&](recordio::UnitTable& units) { korveld::runKorveld(units, 1, console); });
  checkRunEnd(clustering, scratch.takeOutput());
  requireNoFileLeftBeside();
  scratch.leave();
  return 0;
}
