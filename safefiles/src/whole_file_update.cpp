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
  int error = 0;
  const std::optional<std::filesystem::path> target = fileAtEndOfLinks(name, error);
  if (!target) {
    failed = failure(error, withCondition("cannot be replaced", error));
    return std::nullopt;
  }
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
      return false;
    }
    return true;
  }
  // Never through a link planted since prepare, never a device or FIFO.
  const int fd = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failed = failure(errno, withCondition("cannot be written", errno));
    return false;
  }
  // The new bytes over the old, then the rest cut off: a reader never finds
  // the file empty.
  struct stat status {};
  int error = 0;
  if (::fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = EINVAL;
  } else if (!writeAll(fd, inPlaceBytes_) ||
             ::ftruncate(fd, static_cast<off_t>(inPlaceBytes_.size())) != 0 || ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    failed = failure(error, withCondition("cannot be written in full", error));
    return false;
  }
  return true;
}

}  // namespace safefiles
