// Exact match first, then a unique case-insensitive match in the same folder.
#include "file_name_resolution.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace recordio {

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

ResolvedName resolveFileName(const std::string& name) {
  namespace fs = std::filesystem;
  ResolvedName resolved;
  std::error_code error;
  const fs::path path(name);
  if (name.empty()) return resolved;
  if (fs::exists(path, error)) {
    resolved.path = path;
    return resolved;
  }
  const std::string leaf = path.filename().string();
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path match;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (equalIgnoringCase(it->path().filename().string(), leaf)) {
      ++resolved.caseMatches;
      match = path.has_parent_path() ? folder / it->path().filename() : it->path().filename();
    }
  }
  if (resolved.caseMatches == 1) resolved.path = match;
  return resolved;
}

}  // namespace recordio
