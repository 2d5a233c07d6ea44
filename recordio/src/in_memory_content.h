// The new content of a file that cannot be replaced by a rename: a member of
// a shared folder's group writes the owner's file, or the folder takes no
// new file. It is held in an anonymous file in memory, which the unit
// writes to with the same calls as a file beside it, and it is written over
// the file at once at the moment a file beside it would have been renamed.
// So a run stopped before that moment leaves the file as it was, just as
// where the rename is possible.
#pragma once

#include <optional>

namespace recordio {

class InMemoryContent {
 public:
  // Empty, with error set, when no such file can be made.
  static std::optional<InMemoryContent> create(int& error);

  InMemoryContent(InMemoryContent&& other) noexcept;
  InMemoryContent& operator=(InMemoryContent&&) = delete;
  ~InMemoryContent();

  int fd() const { return fd_; }

  // Writes the whole content over the file open for writing at target,
  // from its start, and cuts the file after it. The space is taken first
  // where the file system can, so that a full disk stops the writing
  // before the old content is touched. Returns 0 or the errno value.
  int writeOver(int target) const;

 private:
  explicit InMemoryContent(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace recordio
