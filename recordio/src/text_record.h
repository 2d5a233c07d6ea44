// Splitting the bytes of a text file into records. A line feed, or CR LF,
// ends a record; a lone CR is an ordinary character; Ctrl-Z marks the end of
// the file; characters past column 1024 are dropped.
#pragma once

#include <cstddef>
#include <string_view>

namespace recordio {

inline constexpr std::size_t kMaxRecordLength = 1024;
inline constexpr char kEndOfFileMark = 26;  // Ctrl-Z

struct ScannedRecord {
  bool found = false;         // false: no record left at offset
  std::string_view chars;     // at most 1024 characters, no line end
  std::size_t next = 0;       // offset of the following record
  bool endMarkFollows = false;  // a Ctrl-Z ended this record: no further record
};

// The record starting at offset in bytes.
ScannedRecord scanTextRecord(std::string_view bytes, std::size_t offset);

}  // namespace recordio
