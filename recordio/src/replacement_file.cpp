// The hidden sibling file, its mode, and the rename that ends it.
#include "replacement_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace recordio {

std::optional<ReplacementFile> ReplacementFile::create(const std::filesystem::path& target,
                                                       int& error) {
  std::error_code failure;
  const std::filesystem::path resolved = std::filesystem::canonical(target, failure);
  if (failure) {
    error = failure.value();
    return std::nullopt;
  }
  struct stat status {};
  if (::stat(resolved.c_str(), &status) != 0) {
    error = errno;
    return std::nullopt;
  }
  // Hidden and in the same folder, so the rename stays inside one file system.
  std::string pattern =
      (resolved.parent_path() / ("." + resolved.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  // The file keeps its mode and, where the user may set them, its owners.
  if (::fchmod(fd, status.st_mode & 07777) != 0) {
    error = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    return std::nullopt;
  }
  if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
    // Only the owner's own group or a privileged user may keep them; the
    // new file then belongs to the user who ran the program.
  }
  return ReplacementFile(fd, pattern, resolved);
}

ReplacementFile::ReplacementFile(int fd, std::filesystem::path path, std::filesystem::path target)
    : fd_(fd), path_(std::move(path)), target_(std::move(target)) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), target_(std::move(other.target_)) {
  other.fd_ = -1;
}

ReplacementFile::~ReplacementFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(path_.c_str());
}

int ReplacementFile::flushToDisk() const { return ::fsync(fd_) == 0 ? 0 : errno; }

int ReplacementFile::moveOnto(int& error) {
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    error = errno;
    return -1;
  }
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace recordio
