// The checked open (stat, open without waiting, fstat of the same file) and
// a bounded read.
#include "safefiles/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "safefiles/link_target.h"

namespace safefiles {

int openRegularFile(const std::filesystem::path& path) {
  const LinkEnd end = followLinks(path);
  if (!end.path) {
    errno = end.error;
    return -1;
  }
  struct stat named {};
  if (::lstat(end.path->c_str(), &named) != 0) return -1;
  if (!S_ISREG(named.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  // Should the name change into a FIFO or a device in between, the open
  // still neither waits nor takes a terminal, and the check below refuses it.
  const int fd =
      ::open(end.path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<FileStart> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const int fd = openRegularFile(path);
  if (fd < 0) return std::nullopt;
  // One byte more than asked tells whether the file goes on; memory grows
  // with what the file holds, not with the bound.
  const std::size_t wanted = maxBytes + 1;
  FileStart start;
  char chunk[64 * 1024];
  bool failed = false;
  while (start.bytes.size() < wanted) {
    const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, wanted - start.bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = true;
    if (got <= 0) break;
    start.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (failed) return std::nullopt;
  start.whole = start.bytes.size() <= maxBytes;
  if (!start.whole) start.bytes.resize(maxBytes);
  return start;
}

}  // namespace safefiles
