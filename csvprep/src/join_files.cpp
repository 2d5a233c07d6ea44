// Reading the join's files through safefiles' opening of regular files,
// with the reasons a refusal names.
#include "join_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "answer_table.h"
#include "csv_file.h"
#include "safefiles/regular_file.h"

namespace csvprep {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& reason) {
  throw std::runtime_error(path.string() + ": " + reason);
}

// An open descriptor, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(const fs::path& path) : path_(path), fd_(safefiles::openRegularFile(path)) {
    if (fd_ >= 0) return;
    if (errno == EINVAL) fail(path, "is not a regular file; the join reads only regular files");
    if (errno == EACCES) {
      fail(path,
           "cannot be read: a link of another user is not followed, nor a file that may "
           "not be read");
    }
    fail(path, std::string("cannot be read: ") + std::strerror(errno));
  }
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Up to size bytes; 0 at the end.
  std::size_t read(char* buffer, std::size_t size) {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) fail(path_, "cannot be read in full");
      return static_cast<std::size_t>(got);
    }
  }

 private:
  fs::path path_;
  int fd_;
};

}  // namespace

std::string regularFileText(const fs::path& path) {
  OpenFile file(path);
  std::string text;
  char buffer[64 * 1024];
  while (const std::size_t got = file.read(buffer, sizeof buffer)) {
    text.append(buffer, got);
    if (text.size() > kMaxCsvBytes) {
      fail(path, "is larger than a CSV file of " + std::to_string(kMaxCases) + " cases can need");
    }
  }
  return text;
}

std::optional<std::string> regularFileTextIfThere(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  return regularFileText(path);
}

file_layouts::korveld_out::RunSummary korveldRunOf(const fs::path& path) {
  // korveld.out's records are short; a longer line is cut, which no record
  // the summary looks at ever is.
  constexpr std::size_t kLongestRecord = 1024;
  OpenFile file(path);
  file_layouts::korveld_out::RunSummaryReader reader;
  std::string record;
  char buffer[64 * 1024];
  while (const std::size_t got = file.read(buffer, sizeof buffer)) {
    for (std::size_t i = 0; i < got; ++i) {
      if (buffer[i] == '\n') {
        reader.record(record);
        record.clear();
      } else if (record.size() <= kLongestRecord) {
        record += buffer[i];
      }
    }
  }
  if (!record.empty()) reader.record(record);
  return reader.summary();
}

}  // namespace csvprep
