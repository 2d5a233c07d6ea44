// Following symbolic links by hand, so that a link to a file that does not
// exist yet still names where that file would be, and so that each link is
// checked before it is followed. A link is opened itself (O_PATH), and its
// owner and its text are taken from that one descriptor: a link swapped for
// another one in between is never read under the first one's owner.
#include "safefiles/link_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "user_names.h"

namespace safefiles {

namespace {

// The kernel's rule for links in sticky folders, for every folder.
bool mayFollow(const std::filesystem::path& link, uid_t linkOwner) {
  if (linkOwner == ::geteuid()) return true;
  const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && status.st_uid == linkOwner;
}

}  // namespace

LinkEnd followLinks(const std::filesystem::path& name) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::filesystem::path path = name;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return {path, 0, std::nullopt};
      return {std::nullopt, errno, std::nullopt};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      const int error = errno;
      ::close(fd);
      return {std::nullopt, error, std::nullopt};
    }
    if (!S_ISLNK(status.st_mode)) {
      ::close(fd);
      return {path, 0, std::nullopt};
    }
    if (!mayFollow(path, status.st_uid)) {
      ::close(fd);
      return {std::nullopt, EACCES, ForeignLink{path, status.st_uid}};
    }
    std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1,
                       '\0');
    const ssize_t length = ::readlinkat(fd, "", target.data(), target.size());
    const int error = errno;
    ::close(fd);
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      return {std::nullopt, length < 0 ? error : ENAMETOOLONG, std::nullopt};
    }
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return {std::nullopt, ELOOP, std::nullopt};
}

std::optional<std::filesystem::path> fileAtEndOfLinks(const std::filesystem::path& name,
                                                      int& error) {
  LinkEnd end = followLinks(name);
  error = end.error;
  return std::move(end.path);
}

std::string foreignLinkReason(const std::filesystem::path& name, const ForeignLink& link) {
  const std::string start = link.link == name
                                ? std::string("is a symbolic link of ")
                                : "leads to the symbolic link " + link.link.string() + " of ";
  return start + describeUser(link.owner) +
         ", who is neither the user running this program nor the owner of its folder: such a "
         "link is not followed, as it may have been put there to redirect the file";
}

}  // namespace safefiles
