// The lock on the current folder, its lines on standard error, and the
// sweep of leftovers under it.
#include "run_folder.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "file_name_resolution.h"
#include "safefiles/leftover_temporaries.h"
#include "safefiles/link_target.h"

namespace recordio {

namespace {

constexpr std::chrono::seconds kDefaultLongestWait{3600};

// FOLDER_LOCK_WAIT: whole seconds; anything else leaves the hour.
std::chrono::seconds longestWait() {
  const char* text = std::getenv("FOLDER_LOCK_WAIT");
  if (text == nullptr || *text == '\0') return kDefaultLongestWait;
  long long seconds = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9' || seconds > 100000000) return kDefaultLongestWait;
    seconds = seconds * 10 + (*c - '0');
  }
  return std::chrono::seconds(seconds);
}

std::string holdsIt(const safefiles::LockHolder& holder, const char* still) {
  return holder.known() ? ": " + holder.describe() + still + " holds its lock" : std::string();
}

void say(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void sayWaiting(const safefiles::LockHolder& holder, std::chrono::seconds longest) {
  say("waiting for the other run in this folder to end (tessam and korveld run one at a time in "
      "a folder)" +
      holdsIt(holder, "") + "; this run gives up after " + std::to_string(longest.count()) +
      " seconds (FOLDER_LOCK_WAIT=seconds sets another wait)\n");
}

void sayGaveUp(const safefiles::LockHolder& holder, std::chrono::seconds longest) {
  say("gave up after waiting " + std::to_string(longest.count()) +
      " seconds for the other run in this folder to end" + holdsIt(holder, " still") +
      "; nothing was read or written (FOLDER_LOCK_WAIT=seconds waits longer)\n");
}

void sayNotLocked(int error) {
  say(std::string("note: this folder cannot be locked (") + safefiles::kLockFileName + ": " +
      std::strerror(error) +
      "), so nothing keeps a second run in it from mixing its files with this run's\n");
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
  // The lock file is made under such a name too, then linked to its own.
  names.push_back(safefiles::kLockFileName);
  return names;
}

}  // namespace

RunFolder::RunFolder(std::span<const UnitAssignment> files, std::span<const char* const> tableFiles)
    : lock_(safefiles::FolderLock::take(
          ".", longestWait(),
          [](const safefiles::LockHolder& holder) { sayWaiting(holder, longestWait()); })) {
  if (lock_.gaveUp()) {
    sayGaveUp(lock_.holder(), longestWait());
    return;
  }
  if (!lock_.held()) {
    sayNotLocked(lock_.failure());
    return;
  }
  safefiles::removeLeftoverTemporaries(".", replacedFileNames(files, tableFiles));
}

}  // namespace recordio
