// The file side of the converter. The three input files are written each to
// a new file beside its final name and renamed over it only when all three
// are complete, so that a failed run leaves the old files as they were and
// never one half written or a new tessam.in beside an old tessam.dat.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace csvprep {

struct NamedText {
  std::string name;
  std::string text;
};

// Throws std::runtime_error naming the file and the reason; the new files
// written so far are removed again.
void writeBesideAndRename(const std::filesystem::path& folder, const std::vector<NamedText>& files);

// Creates each named file that does not exist yet, empty; an existing file
// is not touched (tessam and korveld open only files that exist).
void createMissingFiles(const std::filesystem::path& folder, const std::vector<std::string>& names);

// The whole content of a file; throws std::runtime_error when it cannot be
// read or is larger than maxBytes.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace csvprep
