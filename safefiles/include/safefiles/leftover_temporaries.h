// The new contents an earlier run left behind when it was killed outright
// (SIGKILL, a power cut): hidden files that nothing else would remove.
//
// Only the names a ReplacementFile gives for the named files are removed,
// and only plain files, so nothing of the user's is touched. The caller
// must be sure that no run is writing those files right now: a console
// program calls this while it holds its folder's lock.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace safefiles {

// Removes from folder the temporaries of the files named (names of files
// in that folder); returns how many went.
int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              std::span<const std::string> fileNames);

}  // namespace safefiles
