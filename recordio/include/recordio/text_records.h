// How the bytes of a text file split into records, for whoever looks at a
// file beside the record layer (a program's checks count the records of a
// file) and must split it exactly as a READ does. A line feed, or CR LF,
// ends a record; a lone CR is an ordinary character; Ctrl-Z marks the end of
// the file; characters past the record length are dropped.
#pragma once

#include <cstddef>
#include <string_view>

namespace recordio {

// The characters a record holds at most; a field or literal beyond it is an
// error (IO 27).
inline constexpr std::size_t kMaxRecordLength = 1024;
inline constexpr char kEndOfFileMark = 26;  // Ctrl-Z

struct ScannedRecord {
  bool found = false;           // false: no record left at offset
  std::string_view chars;       // at most kMaxRecordLength characters, no line end
  std::size_t next = 0;         // offset of the following record
  bool endMarkFollows = false;  // a Ctrl-Z ended this record: no further record
};

// The record starting at offset in bytes.
ScannedRecord scanTextRecord(std::string_view bytes, std::size_t offset);

}  // namespace recordio
