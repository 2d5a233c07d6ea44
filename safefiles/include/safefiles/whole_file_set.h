// Several files given new contents as one: all of them or none, such as
// the tables of one korveld run, which must never come from two runs.
//
// Every content is readied first (WholeFileUpdate::prepare); where one
// cannot be, none is put in place. Then the contents written over their
// files (where a rename could not keep the owners) go in first, each
// taking its space before it changes a byte and the earlier ones put back
// when one fails; the renames come last. SIGINT, SIGTERM and SIGHUP wait
// while the contents go in (the program ends by them right after), so
// neither a full disk nor such a signal leaves files of two runs. What can
// still mix them is a rename that fails after others went through, or a
// power cut between two renames: the result then says which files are new.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "safefiles/whole_file_update.h"

namespace safefiles {

struct NewContent {
  std::filesystem::path name;
  std::string_view bytes;
};

// A file whose content could not be readied or put in place.
struct FileFailure {
  std::filesystem::path name;
  UpdateFailure failure;
};

struct FileSetOutcome {
  std::vector<FileFailure> failures;  // empty when every file got its new content
  // The files (as named) that hold their new content: all of them on
  // success, none when every file is as it was.
  std::vector<std::filesystem::path> replaced;
};

FileSetOutcome replaceAllOrNone(std::span<const NewContent> files, WhenAbsent whenAbsent);

}  // namespace safefiles
