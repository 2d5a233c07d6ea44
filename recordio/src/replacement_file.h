// A new content for a file, written beside it and renamed onto it.
//
// The records go to a hidden file in the folder of the file the name
// resolves to (through symbolic links), made with that file's mode, so a
// reader of the file sees either its old content or the whole new one and
// never a part. Dropping the object without moveOnto() removes the new file
// and leaves the old one as it was.
#pragma once

#include <filesystem>
#include <optional>

namespace recordio {

class ReplacementFile {
 public:
  // Makes the new file beside target. Returns no object and sets error (an
  // errno value) when the folder takes no new file.
  static std::optional<ReplacementFile> create(const std::filesystem::path& target, int& error);

  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ~ReplacementFile();

  int fd() const { return fd_; }

  // 0 or the errno value of the failure.
  int flushToDisk() const;
  // Renames the new file onto the target. On success the object gives up its
  // descriptor, which from then on is the target's: returns it. On failure
  // returns -1 and sets error; the object is unchanged.
  int moveOnto(int& error);

 private:
  ReplacementFile(int fd, std::filesystem::path path, std::filesystem::path target);

  int fd_ = -1;
  std::filesystem::path path_;    // the new file
  std::filesystem::path target_;  // the file it replaces, links resolved
};

}  // namespace recordio
