// Looking at a file without harm. A hint or a warning reads the start of a
// file the run named; when that name stands for a FIFO without a writer,
// opening it would wait forever, and opening a device can itself do
// something (a tape rewinds). So only a regular file is ever opened here:
// the name is checked first, opened without waiting, and checked again
// through the open descriptor.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace safefiles {

// A descriptor of the file path stands for (links followed where they may
// be, see link_target.h), open for reading, when that is a regular file;
// otherwise -1, with errno set (EINVAL for anything but a regular file,
// EACCES for a link of someone else).
int openRegularFile(const std::filesystem::path& path);

// The first bytes of a regular file.
struct FileStart {
  std::string bytes;  // at most the maxBytes asked for
  bool whole = true;  // false when the file holds more than maxBytes
};

// Reads at most maxBytes from the start of the regular file path stands
// for; empty when it is none or cannot be read.
std::optional<FileStart> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace safefiles
