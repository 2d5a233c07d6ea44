// Preparing and committing a whole new content: the checks that keep a
// replacement from going round a file's mode or through a planted link, the
// write beside, and the fallback to writing in place.
#include "safefiles/whole_file_update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "safefiles/link_target.h"

namespace safefiles {

namespace {

UpdateFailure failure(int error, const std::string& reason) { return {error, reason}; }

std::string withCondition(const std::string& reason, int error) {
  return reason + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes) {
  for (off_t at = 0; !bytes.empty();) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return true;
}

// The whole content of an open file, or false.
bool readAll(int fd, std::string& bytes) {
  bytes.clear();
  char chunk[64 * 1024];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
}

// Where the file system can, takes the space for size bytes before any
// byte of the file changes, so that a full disk refuses the write whole;
// 0 or the errno value of a lack of space.
int reserve(int fd, std::size_t size) {
  if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  return errno == ENOSPC || errno == EFBIG || errno == EDQUOT ? errno : 0;
}

// The bytes over the file, then the rest cut off, then flushed: a reader
// never finds the file empty. 0 or the errno value.
int overwrite(int fd, std::string_view bytes) {
  if (!writeAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(fd) != 0) {
    return errno;
  }
  return 0;
}

// Never through a link planted since prepare, never a device or FIFO.
constexpr int kInPlaceFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A folder that takes no new file, where the file itself may still be
// written: the file is then written in place, as it always was.
bool folderRefusesNewFiles(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

WholeFileUpdate::WholeFileUpdate(std::filesystem::path target,
                                 std::optional<ReplacementFile> replacement,
                                 std::string inPlaceBytes)
    : target_(std::move(target)),
      replacement_(std::move(replacement)),
      inPlaceBytes_(std::move(inPlaceBytes)) {}

std::optional<WholeFileUpdate> WholeFileUpdate::prepare(const std::filesystem::path& name,
                                                        std::string_view bytes,
                                                        WhenAbsent whenAbsent,
                                                        UpdateFailure& failed) {
  const LinkEnd end = followLinks(name);
  if (end.foreignLink) {
    failed = failure(end.error, foreignLinkReason(name, *end.foreignLink));
    return std::nullopt;
  }
  if (!end.path) {
    failed = failure(end.error, withCondition("cannot be replaced", end.error));
    return std::nullopt;
  }
  const std::optional<std::filesystem::path>& target = end.path;
  struct stat status {};
  const bool exists = ::stat(target->c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    failed = failure(EINVAL, "is not a file and cannot be replaced");
    return std::nullopt;
  }
  // The rename alone would replace a write-protected file all the same.
  if (exists && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
    failed = failure(errno, withCondition("cannot be written", errno));
    return std::nullopt;
  }

  Refusal refusal;
  std::optional<ReplacementFile> replacement = ReplacementFile::create(name, whenAbsent, refusal);
  if (!replacement) {
    // A link replaced by someone else's since it was followed above.
    if (refusal.foreignLink) {
      failed = failure(refusal.error, foreignLinkReason(name, *refusal.foreignLink));
      return std::nullopt;
    }
    if (refusal.linkToNothing) {
      failed = failure(ENOENT, "is a link to " + target->string() +
                                   ", which does not exist; no file is made through a link");
      return std::nullopt;
    }
    if (exists && (refusal.ownersWouldChange || folderRefusesNewFiles(refusal.error))) {
      return WholeFileUpdate(*target, std::nullopt, std::string(bytes));
    }
    failed = failure(refusal.error,
                     withCondition("cannot get its new content beside it", refusal.error));
    return std::nullopt;
  }
  if (!writeAll(replacement->fd(), bytes)) {
    failed = failure(errno, withCondition("cannot be written in full", errno));
    return std::nullopt;
  }
  if (const int flushError = replacement->flushToDisk(); flushError != 0) {
    failed = failure(flushError, withCondition("cannot be flushed to disk", flushError));
    return std::nullopt;
  }
  return WholeFileUpdate(replacement->target(), std::move(replacement), {});
}

bool WholeFileUpdate::commit(UpdateFailure& failed) {
  if (replacement_) {
    int error = 0;
    const int fd = replacement_->moveOnto(error);
    if (fd < 0) {
      failed = failure(error, withCondition("cannot be replaced", error));
      return false;
    }
    ::close(fd);
    if (const int folderError = flushFolderOf(target_); folderError != 0) {
      failed =
          failure(folderError, withCondition("its folder cannot be flushed to disk", folderError));
      failed.leftAsItWas = false;  // renamed all the same
      return false;
    }
    return true;
  }
  // Read and written, so that the old content can come back; written only
  // where the file may not be read.
  int fd = ::open(target_.c_str(), O_RDWR | kInPlaceFlags);
  const bool readable = fd >= 0;
  if (fd < 0 && errno == EACCES) fd = ::open(target_.c_str(), O_WRONLY | kInPlaceFlags);
  if (fd < 0) {
    failed = failure(errno, withCondition("cannot be written", errno));
    return false;
  }
  struct stat status {};
  int error = 0;
  bool asItWas = true;
  if (::fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = EINVAL;
  } else {
    keptOld_ = readable && readAll(fd, oldBytes_);
    error = reserve(fd, inPlaceBytes_.size());
    if (error == 0) {
      error = overwrite(fd, inPlaceBytes_);
      // The writing began: the old content goes back where it was kept.
      if (error != 0) asItWas = keptOld_ && overwrite(fd, oldBytes_) == 0;
    }
  }
  if (::close(fd) != 0 && error == 0) {
    error = errno;
    asItWas = false;  // written and flushed, but the close failed
  }
  if (error != 0) {
    failed = failure(error, withCondition("cannot be written in full", error));
    failed.leftAsItWas = asItWas;
    return false;
  }
  committedInPlace_ = true;
  return true;
}

bool WholeFileUpdate::restore() {
  if (!committedInPlace_ || !keptOld_) return false;
  const int fd = ::open(target_.c_str(), O_WRONLY | kInPlaceFlags);
  if (fd < 0) return false;
  const bool restored = overwrite(fd, oldBytes_) == 0;
  return ::close(fd) == 0 && restored;
}

}  // namespace safefiles
