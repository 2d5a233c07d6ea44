// The file side of the converter. The input files and case_ids.csv are written each to
// a new file beside its final name and renamed over it only when all
// are complete, so that a failed run leaves the old files as they were and
// never one half written or a new tessam.in beside an old tessam.dat. The
// files are written as the programs write theirs: new contents under
// random names made exclusively, never through a planted link; a file keeps
// its mode, owner and group, and a linked file is replaced where the link
// points.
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
// written so far are removed again. A file whose new content could not
// keep its owner and group is written in place, after the renames.
void writeBesideAndRename(const std::filesystem::path& folder, const std::vector<NamedText>& files);

// Throws std::runtime_error for a name that is a symbolic link to nothing:
// no file is made through a link, which someone else may have planted.
void refuseLinksToNothing(const std::filesystem::path& folder,
                          const std::vector<std::string>& names);

// Creates each named file that does not exist yet, empty; an existing file
// is not touched (tessam and korveld open only files that exist).
void createMissingFiles(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace csvprep
