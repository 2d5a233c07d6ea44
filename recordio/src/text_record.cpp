// Record boundaries in the bytes of a text file.
#include "text_record.h"

#include <algorithm>

namespace recordio {

ScannedRecord scanTextRecord(std::string_view bytes, std::size_t offset) {
  ScannedRecord record;
  if (offset >= bytes.size() || bytes[offset] == kEndOfFileMark) return record;
  record.found = true;
  std::size_t end = offset;
  while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != kEndOfFileMark) ++end;
  std::size_t length = end - offset;
  if (end < bytes.size() && bytes[end] == '\n') {
    if (length > 0 && bytes[end - 1] == '\r') --length;  // CR LF
    record.next = end + 1;
  } else if (end < bytes.size()) {
    record.endMarkFollows = true;  // Ctrl-Z after the record's characters
    record.next = end;
  } else {
    record.next = end;  // a last line without its line end
  }
  record.chars = bytes.substr(offset, std::min(length, kMaxRecordLength));
  return record;
}

}  // namespace recordio
