// Finding the file a unit is connected to. A name that exists as written is
// used as it is; otherwise the one file of its folder whose name matches it
// ignoring case is used, so a program that opens tessam.in reaches the
// TESSAM.IN that the front end wrote.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace recordio {

struct ResolvedName {
  std::optional<std::filesystem::path> path;  // empty: no such file
  std::size_t caseMatches = 0;                // files that differ only in case
};

ResolvedName resolveFileName(const std::string& name);

}  // namespace recordio
