// The lock file, made under a hidden name and linked to its own once it
// has the folder's owners and mode, and opened without following a link;
// the lock is a POSIX record lock on it, which needs a descriptor open for
// writing, and whose holder the system names (F_GETLK) for /proc to name by
// program and user. The wait polls, so that it can end at its time.
#include "safefiles/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include "temporary_names.h"
#include "user_names.h"

namespace safefiles {

namespace {

// Reading and writing for each class of users that may write the folder,
// the group only where the file is in the folder's group.
mode_t lockFileMode(const struct stat& folder, gid_t fileGroup) {
  mode_t mode = S_IRUSR | S_IWUSR;  // its maker may write the folder
  if ((folder.st_mode & S_IWGRP) != 0 && fileGroup == folder.st_gid) mode |= S_IRGRP | S_IWGRP;
  if ((folder.st_mode & S_IWOTH) != 0) mode |= S_IROTH | S_IWOTH;
  return mode;
}

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Gives a lock file just made the folder's owner (only root may) and group
// (a member of it may), then the mode for those; none of it fails the lock.
void shapeLockFile(int fd, const struct stat& folder) {
  const uid_t owner = ::geteuid() == 0 ? folder.st_uid : static_cast<uid_t>(-1);
  if (::fchown(fd, owner, folder.st_gid) != 0) (void)::fchown(fd, -1, folder.st_gid);
  struct stat made {};
  if (::fstat(fd, &made) == 0) (void)::fchmod(fd, lockFileMode(folder, made.st_gid));
}

// Makes the lock file under a hidden random name, shapes it, and links it
// to its name only then, so that nobody finds it before it has its mode.
// Returns its descriptor, or -1 with errno set (EEXIST when another run
// made it first). Where the file system has no links, it is made at its
// name directly.
int makeLockFile(int folderFd, const struct stat& folder) {
  std::string name;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    name = temporaryName(kLockFileName);
    fd = ::openat(folderFd, name.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0600);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd < 0) return -1;
  shapeLockFile(fd, folder);
  const int linked = ::linkat(folderFd, name.c_str(), folderFd, kLockFileName, 0);
  const int error = errno;
  ::unlinkat(folderFd, name.c_str(), 0);
  if (linked == 0) return fd;
  ::close(fd);
  if (error == EEXIST) {
    errno = EEXIST;
    return -1;
  }
  fd = ::openat(folderFd, kLockFileName, kOpenFlags | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) shapeLockFile(fd, folder);
  return fd;
}

// A descriptor of the folder's lock file, made first where none stands;
// -1 with errno set otherwise.
int openLockFile(const std::filesystem::path& folder) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return -1;
  struct stat folderStatus {};
  int fd = -1;
  if (::fstat(folderFd, &folderStatus) == 0) {
    fd = ::openat(folderFd, kLockFileName, kOpenFlags);
    if (fd < 0 && errno == ENOENT) {
      fd = makeLockFile(folderFd, folderStatus);
      if (fd < 0 && errno == EEXIST) fd = ::openat(folderFd, kLockFileName, kOpenFlags);
    }
  }
  const int error = errno;
  ::close(folderFd);
  if (fd < 0) {
    errno = error;
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

struct flock wholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

// 0 when locked, else the errno value (EAGAIN or EACCES while another
// process holds the lock).
int tryLock(int fd) {
  struct flock lock = wholeFile(F_WRLCK);
  return ::fcntl(fd, F_SETLK, &lock) == 0 ? 0 : errno;
}

bool heldByAnother(int error) { return error == EAGAIN || error == EACCES; }

std::string firstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

LockHolder holderOf(int fd) {
  struct flock lock = wholeFile(F_WRLCK);
  LockHolder holder;
  if (::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK || lock.l_pid <= 0) return holder;
  holder.process = lock.l_pid;
  const std::string process = "/proc/" + std::to_string(lock.l_pid);
  holder.program = firstLineOf(process + "/comm");
  std::ifstream status(process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream ids(line.substr(4));
    unsigned long real = 0, effective = 0;
    if (ids >> real >> effective) holder.user = static_cast<uid_t>(effective);
    break;
  }
  return holder;
}

}  // namespace

std::string LockHolder::describe() const {
  if (!known()) return {};
  std::string text = "process " + std::to_string(process);
  if (!program.empty()) text = program + " (" + text + ")";
  if (user) text += " of " + describeUser(*user);
  return text;
}

FolderLock FolderLock::take(const std::filesystem::path& folder, std::chrono::seconds longestWait,
                            const std::function<void(const LockHolder&)>& beforeWaiting) {
  FolderLock lock;
  const int fd = openLockFile(folder);
  if (fd < 0) {
    lock.failure_ = errno;
    return lock;
  }
  int error = tryLock(fd);
  if (heldByAnother(error)) {
    if (beforeWaiting) beforeWaiting(holderOf(fd));
    // Short steps at first, so that a run after a short one starts at once.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + longestWait;
    std::chrono::milliseconds step(10);
    while (heldByAnother(error) && Clock::now() < end) {
      std::this_thread::sleep_for(std::min<Clock::duration>(step, end - Clock::now()));
      step = std::min(step * 2, std::chrono::milliseconds(250));
      error = tryLock(fd);
    }
    if (heldByAnother(error)) {
      lock.gaveUp_ = true;
      lock.holder_ = holderOf(fd);
      ::close(fd);
      return lock;
    }
  }
  if (error != 0) {
    ::close(fd);
    lock.failure_ = error;
    return lock;
  }
  lock.fd_ = fd;
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(other.fd_),
      failure_(other.failure_),
      gaveUp_(other.gaveUp_),
      holder_(std::move(other.holder_)) {
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace safefiles
