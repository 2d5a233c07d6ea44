// Preloaded into a program that a test runs, this makes chosen file calls
// fail the way a failing disk or network file system makes them fail, so
// the tests reach the program's handling of failures that no unprivileged
// test could cause otherwise:
//   FAIL_RENAME_ONTO=name   rename() onto a file of that name fails
//   FAIL_FSYNC_OF=name      fsync() of a file whose name holds name fails
//   FAIL_CLOSE_OF=name      close() of a file whose name holds name closes,
//                           then fails
//   FAIL_GROWTH_OF=name     write() or pwrite() that would make a regular
//                           file whose name holds name larger fails with
//                           ENOSPC, as on a full disk (a write over the
//                           bytes it already has goes through)
// It also stops a program at a chosen moment and makes chance repeat:
//   KILL_AFTER_RENAME_ONTO=name  the process is killed (SIGKILL, as by a
//                                power cut) right after a rename onto a
//                                file of that name
//   KILL_AFTER_CUT_OF=name       the same right after the first ftruncate()
//                                of a file whose name holds name: where a
//                                file is written over in place, the cut that
//                                ends its new content (numpats.txt's first
//                                cut empties it before the others)
//   RANDOM_BYTES_ZERO=1          getrandom() gives only zero bytes, so the
//                                "random" names of a run can be foreseen
#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* leafOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// The chosen name of variable, or nullptr when the test chose none.
const char* chosen(const char* variable) {
  const char* name = std::getenv(variable);
  return name != nullptr && *name != '\0' ? name : nullptr;
}

bool pathHolds(const char* path, const char* name) {
  return path != nullptr && std::strstr(leafOf(path), name) != nullptr;
}

bool descriptorHolds(int fd, const char* name) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return pathHolds(target, name);
}

template <typename Function>
Function original(const char* symbol) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static const auto real = original<int (*)(const char*, const char*)>("rename");
  const char* name = chosen("FAIL_RENAME_ONTO");
  if (name != nullptr && to != nullptr && std::strcmp(leafOf(to), name) == 0) {
    errno = EIO;
    return -1;
  }
  const int result = real(from, to);
  const char* stop = chosen("KILL_AFTER_RENAME_ONTO");
  if (result == 0 && stop != nullptr && to != nullptr && std::strcmp(leafOf(to), stop) == 0) {
    ::kill(::getpid(), SIGKILL);
  }
  return result;
}

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
  static const auto real = original<ssize_t (*)(void*, size_t, unsigned int)>("getrandom");
  if (chosen("RANDOM_BYTES_ZERO") != nullptr) {
    std::memset(buffer, 0, length);
    return static_cast<ssize_t>(length);
  }
  return real(buffer, length, flags);
}

extern "C" int fsync(int fd) {
  static const auto real = original<int (*)(int)>("fsync");
  const char* name = chosen("FAIL_FSYNC_OF");
  if (name != nullptr && descriptorHolds(fd, name)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

extern "C" int close(int fd) {
  static const auto real = original<int (*)(int)>("close");
  const char* name = chosen("FAIL_CLOSE_OF");
  const bool fail = name != nullptr && descriptorHolds(fd, name);
  const int result = real(fd);
  if (fail && result == 0) {
    errno = EIO;
    return -1;
  }
  return result;
}

extern "C" int ftruncate(int fd, off_t length) {
  static const auto real = original<int (*)(int, off_t)>("ftruncate");
  const int result = real(fd, length);
  const char* stop = chosen("KILL_AFTER_CUT_OF");
  if (result == 0 && stop != nullptr && descriptorHolds(fd, stop)) ::kill(::getpid(), SIGKILL);
  return result;
}

namespace {

// Whether writing length bytes at offset (-1: at the file's position)
// would make a chosen file larger.
bool growsAChosenFile(int fd, off_t offset, size_t length) {
  const char* name = chosen("FAIL_GROWTH_OF");
  if (name == nullptr || !descriptorHolds(fd, name)) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const off_t at = offset >= 0 ? offset : ::lseek(fd, 0, SEEK_CUR);
  return at + static_cast<off_t>(length) > status.st_size;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t length) {
  static const auto real = original<ssize_t (*)(int, const void*, size_t)>("write");
  if (growsAChosenFile(fd, -1, length)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, buffer, length);
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) {
  static const auto real = original<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (growsAChosenFile(fd, offset, length)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, buffer, length, offset);
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t length, off_t offset) {
  return pwrite(fd, buffer, length, offset);
}
