// Name resolution, reading and atomic replacement of the parameter files;
// the file handling itself is the suite's shared one (safefiles).
#include "params/parameter_folder.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "safefiles/regular_file.h"
#include "safefiles/whole_file_update.h"

namespace ludrak {
namespace fs = std::filesystem;

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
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
  auto content =
      safefiles::readRegularFile(resolve(name), std::numeric_limits<std::size_t>::max() - 1);
  if (!content) return std::nullopt;
  return std::move(content->bytes);
}

ParameterFileReading ParameterFolder::readParameterFile(std::string_view name) const {
  auto content = safefiles::readRegularFile(resolve(name), kMaxParameterFileBytes);
  if (!content) return {};
  if (!content->whole) return {std::nullopt, true};
  return {std::move(content->bytes), false};
}

namespace {

bool replaceFile(const fs::path& path, std::string_view bytes, std::string* failed) {
  safefiles::UpdateFailure failure;
  auto update =
      safefiles::WholeFileUpdate::prepare(path, bytes, safefiles::WhenAbsent::create, failure);
  if (update && update->commit(failure)) return true;
  if (failed != nullptr) *failed = failure.reason;
  return false;
}

}  // namespace

bool ParameterFolder::replace(std::string_view name, std::string_view bytes,
                              std::string* failure) const {
  return replaceFile(resolve(name), bytes, failure);
}

bool ParameterFolder::replaceExactly(std::string_view name, std::string_view bytes,
                                     std::string* failure) const {
  return replaceFile(folder_ / fs::path(std::string(name)), bytes, failure);
}

}  // namespace ludrak
