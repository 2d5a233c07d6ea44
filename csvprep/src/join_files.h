// The files a join reads: the user's CSV file, memberships.csv, case_ids.csv
// and korveld.out. Each is opened only where it is a regular file (a FIFO
// put in its place would hang the join, a device could act on the open) and
// a link only where it belongs to the user or the folder's owner, as
// safefiles decides; each is read within a size limit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "file_layouts/korveld_run.h"

namespace csvprep {

// The whole text of the regular file path, at most kMaxCsvBytes. Throws
// std::runtime_error naming the file and the reason.
std::string regularFileText(const std::filesystem::path& path);

// The same, or nothing where no file (nor link) is there.
std::optional<std::string> regularFileTextIfThere(const std::filesystem::path& path);

// The cases and cluster counts korveld.out reports, read a record at a time
// whatever its length. Throws std::runtime_error as regularFileText.
file_layouts::korveld_out::RunSummary korveldRunOf(const std::filesystem::path& path);

}  // namespace csvprep
