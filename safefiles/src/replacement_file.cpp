// The exclusive create of the hidden sibling, its owners and mode, and the
// rename that ends it.
#include "safefiles/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "safefiles/link_target.h"
#include "temporary_names.h"
#include "temporary_registry.h"

namespace safefiles {

namespace {

// Random names collide only when someone plants files at them; after this
// many tries the folder is taken to refuse new files.
constexpr int kNameAttempts = 100;

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void discard(int fd, int slot, const std::string& path) {
  ::close(fd);
  ::unlink(path.c_str());
  forgetTemporary(slot);
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::create(const std::filesystem::path& name,
                                                       WhenAbsent whenAbsent, Refusal& refusal) {
  refusal = {};
  LinkEnd end = followLinks(name);
  if (!end.path) {
    refusal.error = end.error;
    refusal.foreignLink = std::move(end.foreignLink);
    return std::nullopt;
  }
  const std::optional<std::filesystem::path>& target = end.path;
  struct stat old {};
  const bool replacesAFile = ::stat(target->c_str(), &old) == 0;
  if (!replacesAFile) {
    const bool missing = errno == ENOENT;
    if (!missing || whenAbsent == WhenAbsent::refuse) {
      refusal.error = errno;
      return std::nullopt;
    }
    if (whenAbsent == WhenAbsent::createUnlessLinked && *target != name) {
      refusal.error = ENOENT;
      refusal.linkToNothing = true;
      return std::nullopt;
    }
  } else if (!S_ISREG(old.st_mode)) {
    refusal.error = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return std::nullopt;
  }

  // Hidden and in the same folder, so the rename stays inside one file
  // system. Remembered before it exists, so that no signal finds it unknown.
  const std::filesystem::path folder = target->parent_path();
  std::string path;
  int slot = -1;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    path = (folder / temporaryName(target->filename().string())).string();
    std::error_code noCurrentFolder;
    const std::filesystem::path absolute = std::filesystem::absolute(path, noCurrentFolder);
    slot = rememberTemporary(noCurrentFolder ? path : absolute.string());
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) break;
    const int error = errno;
    forgetTemporary(slot);
    if (error != EEXIST) {
      refusal.error = error;
      return std::nullopt;
    }
    refusal.error = error;
  }
  if (fd < 0) return std::nullopt;

  mode_t mode = newFileMode();
  if (replacesAFile) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      refusal.error = errno;
      discard(fd, slot, path);
      return std::nullopt;
    }
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
      // Only the owner's own groups, or a privileged user, may set them.
      const bool set = ::fchown(fd, old.st_uid, old.st_gid) == 0;
      if (!set || ::fstat(fd, &made) != 0 || made.st_uid != old.st_uid ||
          made.st_gid != old.st_gid) {
        refusal.error = 0;
        refusal.ownersWouldChange = true;
        discard(fd, slot, path);
        return std::nullopt;
      }
    }
    mode = old.st_mode & 07777;
  }
  // After the owners: a change of owner clears the set-id bits.
  if (::fchmod(fd, mode) != 0) {
    refusal.error = errno;
    discard(fd, slot, path);
    return std::nullopt;
  }
  refusal.error = 0;
  return ReplacementFile(fd, slot, std::move(path), *target, replacesAFile);
}

ReplacementFile::ReplacementFile(int fd, int slot, std::filesystem::path path,
                                 std::filesystem::path target, bool replacesAFile)
    : fd_(fd),
      slot_(slot),
      path_(std::move(path)),
      target_(std::move(target)),
      replacesAFile_(replacesAFile) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : fd_(other.fd_),
      slot_(other.slot_),
      path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      replacesAFile_(other.replacesAFile_) {
  other.fd_ = -1;
  other.slot_ = -1;
}

ReplacementFile::~ReplacementFile() {
  if (fd_ < 0) return;
  discard(fd_, slot_, path_.string());
}

int ReplacementFile::flushToDisk() const { return ::fsync(fd_) == 0 ? 0 : errno; }

int ReplacementFile::moveOnto(int& error) {
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    error = errno;
    return -1;
  }
  forgetTemporary(slot_);
  slot_ = -1;
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int flushFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return (errno == EACCES || errno == EPERM) ? 0 : errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error == EINVAL || error == EROFS || error == ENOTSUP || error == EBADF) error = 0;
  return error;
}

}  // namespace safefiles
