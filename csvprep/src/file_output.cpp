// Writing the three input files beside their final names and renaming them
// only when all are complete, and creating the empty output files the two
// programs need, each never through a link and flushed to disk.
#include "file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "safefiles/link_target.h"
#include "safefiles/replacement_file.h"
#include "safefiles/whole_file_update.h"

namespace csvprep {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& reason) {
  throw std::runtime_error(path.string() + ": " + reason);
}

void commit(safefiles::WholeFileUpdate& update, const fs::path& path) {
  safefiles::UpdateFailure failure;
  if (!update.commit(failure)) fail(path, failure.reason);
}

}  // namespace

void writeBesideAndRename(const fs::path& folder, const std::vector<NamedText>& files) {
  // Every new content is ready, or refused, before any file is replaced; a
  // refusal drops those made so far.
  std::vector<safefiles::WholeFileUpdate> updates;
  for (const NamedText& file : files) {
    safefiles::UpdateFailure failure;
    std::optional<safefiles::WholeFileUpdate> update = safefiles::WholeFileUpdate::prepare(
        folder / file.name, file.text, safefiles::WhenAbsent::createUnlessLinked, failure);
    if (!update) fail(folder / file.name, failure.reason);
    updates.push_back(std::move(*update));
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!updates[i].writesInPlace()) commit(updates[i], folder / files[i].name);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (updates[i].writesInPlace()) commit(updates[i], folder / files[i].name);
  }
}

void refuseLinksToNothing(const fs::path& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const fs::path path = folder / name;
    int error = 0;
    const std::optional<fs::path> target = safefiles::fileAtEndOfLinks(path, error);
    struct stat status {};
    if (target && *target != path && ::stat(target->c_str(), &status) != 0 && errno == ENOENT) {
      fail(path, "is a link to " + target->string() +
                     ", which does not exist; no file is made through a link");
    }
  }
}

void createMissingFiles(const fs::path& folder, const std::vector<std::string>& names) {
  bool created = false;
  for (const std::string& name : names) {
    const fs::path path = folder / name;
    // Made only where nothing stands, not even a link: a file that appeared
    // meanwhile is left as it is.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      fail(path, std::string("cannot be created: ") + std::strerror(errno));
    }
    ::close(fd);
    created = true;
  }
  if (created) safefiles::flushFolderOf(folder / names.front());
}

}  // namespace csvprep
