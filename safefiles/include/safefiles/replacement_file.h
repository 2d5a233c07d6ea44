// A new content for a file, written beside it and renamed onto it.
//
// The new file goes into the folder of the file the name stands for after
// its symbolic links, so the rename stays inside one file system and a
// reader of the file sees either its old content or the whole new one. Its
// name is hidden and random, and it is made exclusively: never through a
// link that someone planted, never into a file that exists. It is readable
// by its maker alone until it carries the old file's owner, group and mode.
// Dropping the object without moveOnto() removes the new file; a
// terminating signal does too (removeTemporariesOnTerminatingSignals).
//
// Where the new file cannot keep the old one's owner and group (a member of
// a shared folder's group runs a program on another member's file), the
// replacement is refused, so that nobody who could read the file before
// loses it: the caller then writes the file in place.
#pragma once

#include <filesystem>
#include <optional>

#include "safefiles/link_target.h"

namespace safefiles {

// What a replacement does where no file stands at the end of the name's
// links.
enum class WhenAbsent {
  refuse,              // the file must exist
  createUnlessLinked,  // a missing name is made; a link to nothing is refused
  create,              // made, also where a link points to nothing
};

// Why no new file was made beside a target.
struct Refusal {
  int error = 0;  // the errno value of the step that failed
  // The new file would belong to another owner or group than the old one.
  bool ownersWouldChange = false;
  // The name is a link that points to nothing (WhenAbsent::createUnlessLinked).
  bool linkToNothing = false;
  // A link on the way belongs to someone else and was not followed.
  std::optional<ForeignLink> foreignLink;
};

class ReplacementFile {
 public:
  // Makes the new file for the file name stands for; its mode is the old
  // file's, or for a new file what the umask leaves of 0666.
  static std::optional<ReplacementFile> create(const std::filesystem::path& name,
                                               WhenAbsent whenAbsent, Refusal& refusal);

  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ~ReplacementFile();

  int fd() const { return fd_; }
  // The file it replaces: where the name's links end.
  const std::filesystem::path& target() const { return target_; }
  // Whether a file stood there when the object was made.
  bool replacesAFile() const { return replacesAFile_; }

  // 0 or the errno value of the failure.
  int flushToDisk() const;
  // Renames the new file onto the target. On success the object gives up its
  // descriptor, which from then on is the target's: returns it. On failure
  // returns -1 and sets error; the object is unchanged. The rename reaches
  // the disk only with flushFolderOf(target()).
  int moveOnto(int& error);

 private:
  ReplacementFile(int fd, int slot, std::filesystem::path path, std::filesystem::path target,
                  bool replacesAFile);

  int fd_ = -1;
  int slot_ = -1;                 // in the table of terminating signals
  std::filesystem::path path_;    // the new file
  std::filesystem::path target_;  // the file it replaces, links followed
  bool replacesAFile_ = false;
};

// Flushes the folder that holds file to disk, so that a rename or a new
// name in it survives a power cut. Returns 0 or the errno value of the
// failure; a folder that cannot be opened for it (no read permission) or a
// file system without such a flush counts as flushed.
int flushFolderOf(const std::filesystem::path& file);

}  // namespace safefiles
