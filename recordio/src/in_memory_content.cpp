// An anonymous memory file (memfd) and the copy of its bytes over a file.
#include "in_memory_content.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace recordio {

std::optional<InMemoryContent> InMemoryContent::create(int& error) {
  const int fd = ::memfd_create("new content", MFD_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  return InMemoryContent(fd);
}

InMemoryContent::InMemoryContent(InMemoryContent&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

InMemoryContent::~InMemoryContent() {
  if (fd_ >= 0) ::close(fd_);
}

int InMemoryContent::writeOver(int target) const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return errno;
  const off_t size = status.st_size;
  // A file system without the call (or without this use of it) is written
  // all the same.
  if (size > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
      (errno == ENOSPC || errno == EFBIG || errno == EDQUOT)) {
    return errno;
  }
  std::vector<char> buffer(static_cast<std::size_t>(std::min<off_t>(size, off_t{1} << 16)));
  for (off_t at = 0; at < size;) {
    const ssize_t got = ::pread(
        fd_, buffer.data(),
        static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), size - at)),
        at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got < 0 ? errno : EIO;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put =
          ::pwrite(target, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return errno;
      done += put;
    }
    at += got;
  }
  return ::ftruncate(target, size) == 0 ? 0 : errno;
}

}  // namespace recordio
