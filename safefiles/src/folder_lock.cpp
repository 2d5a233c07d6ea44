// flock on a descriptor of the folder, opened for reading.
#include "safefiles/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace safefiles {

FolderLock FolderLock::take(const std::filesystem::path& folder,
                            const std::function<void()>& beforeWaiting) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderLock(-1, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd, 0);
  if (errno == EWOULDBLOCK) {
    if (beforeWaiting) beforeWaiting();
    int result;
    while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result == 0) return FolderLock(fd, 0);
  }
  const int error = errno;
  ::close(fd);
  return FolderLock(-1, error);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), failure_(other.failure_) {
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace safefiles
