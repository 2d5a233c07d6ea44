// The folder that holds the parameter files. Names are resolved the way the
// console programs' record layer resolves them, so that the editor's
// TESSAM.IN and a program's tessam.in are always the same file, and a file is
// replaced as a whole or not at all, the way the programs replace theirs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ludrak {

inline constexpr std::string_view kTessamFileName = "TESSAM.IN";
inline constexpr std::string_view kKorveldFileName = "KORVELD.IN";

// A parameter file holds a few lines; one larger than this is not read at
// all, so that a wrong file in its place cannot take the editor's memory.
inline constexpr std::size_t kMaxParameterFileBytes = 1 << 20;

// What reading a parameter file gave.
struct ParameterFileReading {
  std::optional<std::string> text;  // the whole content; empty when not read
  bool tooLarge = false;            // larger than kMaxParameterFileBytes
};

class ParameterFolder {
 public:
  explicit ParameterFolder(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }

  // The file a name stands for, the one the console programs open under the
  // lower-case name: that name when such a file exists, otherwise the name as
  // written when it exists, otherwise the one file of the folder whose name
  // matches it ignoring case, otherwise (no match, or several) the name as
  // written, which is then the file to create.
  std::filesystem::path resolve(std::string_view name) const;

  // The whole content of the named file; empty when it is missing, is not a
  // regular file (a FIFO, a device) or cannot be read.
  std::optional<std::string> read(std::string_view name) const;

  // The same for a parameter file, within kMaxParameterFileBytes.
  ParameterFileReading readParameterFile(std::string_view name) const;

  // Replaces the named file (or creates it) with bytes: they go to a new file
  // in the same folder, flushed to disk, which is then renamed over the old
  // one (and the folder flushed). Returns false when anything fails, also
  // when the old file may not be written; the old file is then untouched and
  // no new file is left behind. A name that is a symbolic link replaces the
  // file at the end of its links (keeping that file's permissions, owner and
  // group), so the link and every other symbolic link to that file see the
  // new bytes. Where a new file could not keep the owner and group (another
  // member of the folder's group wrote the file), the bytes are written into
  // the file itself. A symbolic link of another user than the one running
  // ludrak and the folder's owner is not followed: the file is refused. On
  // failure, failure (if given) gets the reason as the end of a sentence
  // that starts with the file's name ("cannot be written: Permission
  // denied").
  bool replace(std::string_view name, std::string_view bytes, std::string* failure = nullptr) const;

  // The same for the file of exactly that name (a picture or a table that
  // ludrak writes, not a parameter file the programs open under another
  // case).
  bool replaceExactly(std::string_view name, std::string_view bytes,
                      std::string* failure = nullptr) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace ludrak
