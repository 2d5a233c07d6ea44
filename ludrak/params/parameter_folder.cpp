// Name resolution, reading and atomic replacement of the parameter files.
#include "params/parameter_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ludrak {
namespace fs = std::filesystem;

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a path ends at after its symbolic links: a parameter file that is
// a link (to a file shared between analyses, say) is replaced where it
// lies, and the link stays. Empty for a loop of links or an unreadable link.
std::optional<fs::path> followLinks(fs::path path) {
  constexpr int maxLinks = 40;  // as many as the system itself follows
  std::error_code error;
  for (int hops = 0; hops <= maxLinks; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace

ParameterFolder::ParameterFolder(fs::path folder) : folder_(std::move(folder)) {}

fs::path ParameterFolder::resolve(std::string_view name) const {
  // The console programs open the lower-case name; that file, when it
  // exists, is theirs whatever else the folder holds.
  std::string programName(name);
  std::transform(programName.begin(), programName.end(), programName.begin(), lower);
  std::error_code error;
  const fs::path programFile = folder_ / programName;
  if (fs::exists(fs::symlink_status(programFile, error))) return programFile;

  const fs::path asWritten = folder_ / fs::path(std::string(name));
  if (fs::exists(fs::symlink_status(asWritten, error))) return asWritten;

  // Otherwise the one file that matches ignoring case; with several the
  // programs find none, and the editor does not guess among them either.
  std::size_t matches = 0;
  fs::path match;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (sameIgnoringCase(it->path().filename().string(), name)) {
      ++matches;
      match = it->path();
    }
  }
  return matches == 1 ? match : asWritten;
}

std::optional<std::string> ParameterFolder::read(std::string_view name) const {
  const fs::path path = resolve(name);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

bool ParameterFolder::replace(std::string_view name, std::string_view bytes) const {
  const auto linkTarget = followLinks(resolve(name));
  if (!linkTarget) return false;
  const fs::path& target = *linkTarget;
  std::error_code error;
  // A file that may not be written keeps its content, as it would were it
  // written in place; the rename alone would replace it all the same.
  if (fs::exists(target, error) && ::access(target.c_str(), W_OK) != 0) return false;

  // A hidden sibling, so the rename stays inside one file system.
  std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  const fs::path temporary = pattern;

  bool ok = writeAll(fd, bytes);
  ok = (::fsync(fd) == 0) && ok;
  ok = (::close(fd) == 0) && ok;

  if (ok) {
    // Keep the permissions of the file being replaced; a new file gets what
    // the umask allows, as a plainly created file would, instead of
    // mkstemp's owner-only mode.
    const auto old = fs::status(target, error);
    fs::perms perms;
    if (!error && fs::exists(old)) {
      perms = old.permissions();
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      perms = static_cast<fs::perms>(0666 & ~mask);
    }
    fs::permissions(temporary, perms, error);
    ok = !error;
  }
  if (ok) {
    fs::rename(temporary, target, error);
    ok = !error;
  }
  if (!ok) fs::remove(temporary, error);
  return ok;
}

}  // namespace ludrak
