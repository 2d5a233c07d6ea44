// Following symbolic links by hand, so that a link to a file that does not
// exist yet still names where that file would be.
#include "safefiles/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace safefiles {

std::optional<std::filesystem::path> fileAtEndOfLinks(const std::filesystem::path& name,
                                                      int& error) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::filesystem::path path = name;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return path;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return path;
    std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1,
                       '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return std::nullopt;
}

}  // namespace safefiles
