// Opening and reading the CSV file with POSIX calls, counting the bytes.
#include "csv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "answer_table.h"

namespace csvprep {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason) {
  throw std::runtime_error(path.string() + ": " + reason);
}

}  // namespace

CsvFile::CsvFile(const std::filesystem::path& path) : path_(path) {
  std::error_code kind;
  if (std::filesystem::is_directory(path, kind)) fail(path, "is a folder, not a CSV file");
  // A FIFO (a pipe from another program) is read as it comes, as the user
  // asked; only the open waits for its writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) fail(path, std::string("cannot be read: ") + std::strerror(errno));
  struct stat status {};
  if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) > kMaxCsvBytes) {
    ::close(fd_);
    fail(path, "holds " + std::to_string(status.st_size) + " bytes; more than a CSV file of " +
                   std::to_string(kMaxCases) + " cases and " + std::to_string(kMaxItems) +
                   " items can need");
  }
}

CsvFile::~CsvFile() {
  if (fd_ >= 0) ::close(fd_);
}

CsvByteSource CsvFile::bytes() {
  return [this](char* buffer, std::size_t size) { return read(buffer, size); };
}

std::size_t CsvFile::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(path_, "cannot be read in full");
    bytesRead_ += static_cast<std::uintmax_t>(got);
    if (bytesRead_ > kMaxCsvBytes) {
      fail(path_, "is larger than a CSV file of " + std::to_string(kMaxCases) + " cases can need");
    }
    return static_cast<std::size_t>(got);
  }
}

}  // namespace csvprep
