// The lock on the current folder, its two lines on standard error, and the
// sweep of leftovers under it.
#include "run_folder.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "file_name_resolution.h"
#include "safefiles/leftover_temporaries.h"
#include "safefiles/link_target.h"

namespace recordio {

namespace {

void sayWaiting() {
  std::fputs(
      "waiting for the other run in this folder to end (tessam and korveld run one at a time in "
      "a folder)\n",
      stderr);
  std::fflush(stderr);
}

void sayNotLocked(int error) {
  std::fprintf(stderr,
               "note: this folder cannot be locked (%s), so nothing keeps a second run in it from "
               "mixing its files with this run's\n",
               std::strerror(error));
  std::fflush(stderr);
}

bool isCurrentFolder(const std::filesystem::path& folder) {
  struct stat current {};
  struct stat other {};
  return ::stat(".", &current) == 0 && ::stat(folder.empty() ? "." : folder.c_str(), &other) == 0 &&
         current.st_dev == other.st_dev && current.st_ino == other.st_ino;
}

// The names, in the current folder, of the files the run replaces whole:
// their new contents are written beside the file the name stands for.
std::vector<std::string> replacedFileNames(std::span<const UnitAssignment> files,
                                           std::span<const char* const> tableFiles) {
  std::vector<std::string> names;
  auto addTargetOf = [&](const std::filesystem::path& path) {
    int error = 0;
    const auto target = safefiles::fileAtEndOfLinks(path, error);
    // Another folder may be another run's: only the run's own is swept.
    if (target && isCurrentFolder(target->parent_path())) {
      names.push_back(target->filename().string());
    }
  };
  for (const UnitAssignment& file : files) {
    if (file.update == FileUpdate::inPlace) continue;
    const ResolvedName resolved = resolveFileName(file.fileName);
    if (resolved.path) addTargetOf(*resolved.path);
  }
  for (const char* table : tableFiles) addTargetOf(table);
  return names;
}

}  // namespace

RunFolder::RunFolder(std::span<const UnitAssignment> files, std::span<const char* const> tableFiles)
    : lock_(safefiles::FolderLock::take(".", sayWaiting)) {
  if (!lock_.held()) {
    sayNotLocked(lock_.failure());
    return;
  }
  safefiles::removeLeftoverTemporaries(".", replacedFileNames(files, tableFiles));
}

}  // namespace recordio
