// A file given a whole new content at once: a parameter file the editor
// saves, an input file the CSV converter writes.
//
// The content is made ready first (prepare: written beside the file and
// flushed to disk) and put in place later (commit: renamed onto it and its
// folder flushed), so that a caller with several files prepares all of them
// before it replaces any. The file keeps its mode, owner and group; where a
// new file could not keep the owner and group, or the folder takes no new
// file though the file itself may be written, the content is written into
// the file itself at commit instead. A file that the user may not write is
// not replaced behind its mode.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "safefiles/replacement_file.h"

namespace safefiles {

// Why a file was not updated: the errno value, and the reason as the end of
// a sentence that starts with the file's name ("is not a file and cannot be
// replaced", "cannot be written: Permission denied").
struct UpdateFailure {
  int error = 0;
  std::string reason;
  // Whether the file still holds its old content: false where a rename
  // went through but its folder could not be flushed, or a write in place
  // failed part-way and the old content could not be put back.
  bool leftAsItWas = true;
};

class WholeFileUpdate {
 public:
  // Readies bytes as the new content of the file name stands for (where its
  // links end). Empty, with failure set, when it cannot be: nothing is then
  // left behind.
  static std::optional<WholeFileUpdate> prepare(const std::filesystem::path& name,
                                                std::string_view bytes, WhenAbsent whenAbsent,
                                                UpdateFailure& failure);

  // Puts the new content in place; false, with failure set, when that fails.
  // A write in place takes its space first where the file system can, so
  // that a full disk leaves the file as it was, and puts the old content
  // back when the writing fails part-way.
  bool commit(UpdateFailure& failure);
  // After a commit that wrote in place: puts the old content back (for a
  // set of files of which a later one failed); false where it cannot, or
  // the commit renamed.
  bool restore();

  // The file the update replaces or writes.
  const std::filesystem::path& target() const { return target_; }
  // Whether commit writes into the file itself rather than renaming.
  bool writesInPlace() const { return !replacement_.has_value(); }

 private:
  WholeFileUpdate(std::filesystem::path target, std::optional<ReplacementFile> replacement,
                  std::string inPlaceBytes);

  std::filesystem::path target_;
  std::optional<ReplacementFile> replacement_;
  std::string inPlaceBytes_;  // kept for a write in place only
  std::string oldBytes_;      // the content a write in place replaced
  bool keptOld_ = false;
  bool committedInPlace_ = false;
};

}  // namespace safefiles
