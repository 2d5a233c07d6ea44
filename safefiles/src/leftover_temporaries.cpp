// One pass over the folder's entries, removing the matching plain files
// relative to the open folder, so that a renamed folder cannot redirect it.
#include "safefiles/leftover_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temporary_names.h"

namespace safefiles {

int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              std::span<const std::string> fileNames) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  DIR* entries = ::fdopendir(folderFd);
  if (entries == nullptr) {
    ::close(folderFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    bool ours = false;
    for (const std::string& fileName : fileNames) ours = ours || isTemporaryNameOf(name, fileName);
    if (!ours) continue;
    struct stat status {};
    if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode)) {
      continue;
    }
    if (::unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(entries);  // closes folderFd too
  return removed;
}

}  // namespace safefiles
