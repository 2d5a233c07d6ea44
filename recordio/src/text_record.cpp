// Record boundaries in the bytes of a text file, held whole or streamed.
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

RecordSplitter::RecordSplitter(ByteSource source, std::size_t bufferSize)
    : source_(std::move(source)), buffer_(std::max<std::size_t>(bufferSize, 1)) {
  record_.reserve(kMaxRecordLength + 1);
}

bool RecordSplitter::refill() {
  if (streamEnded_) return false;
  begin_ = 0;
  end_ = source_(buffer_.data(), buffer_.size());
  if (end_ == 0) streamEnded_ = true;
  return end_ > 0;
}

RecordSplitter::Result RecordSplitter::next() {
  record_.clear();
  if (refused_) return Result::lineTooLong;
  if (begin_ == end_ && !refill()) return Result::noRecord;
  // A Ctrl-Z is never consumed, so every later call stops here too.
  if (buffer_[begin_] == kEndOfFileMark) return Result::noRecord;

  // Only the first 1025 characters are kept: a CR in column 1025 may still
  // turn out to belong to the line end.
  std::size_t lineBytes = 0;
  char lastChar = 0;
  bool lineFeedEnded = false;
  for (;;) {
    const char* from = buffer_.data() + begin_;
    const char* to = buffer_.data() + end_;
    const char* stop =
        std::find_if(from, to, [](char c) { return c == '\n' || c == kEndOfFileMark; });
    const std::size_t taken = static_cast<std::size_t>(stop - from);
    if (record_.size() <= kMaxRecordLength) {
      record_.append(from, std::min(taken, kMaxRecordLength + 1 - record_.size()));
    }
    if (taken > 0) lastChar = stop[-1];
    lineBytes += taken;
    if (lineBytes > kMaxLineBytes) {
      refused_ = true;
      return Result::lineTooLong;
    }
    begin_ += taken;
    consumed_ += taken;
    if (stop != to) {
      if (*stop == '\n') {
        lineFeedEnded = true;
        ++begin_;
        ++consumed_;
      }
      break;  // a Ctrl-Z stays in the buffer for the next call to find
    }
    if (!refill()) break;  // a last line without its line end
  }
  std::size_t length = lineBytes;
  if (lineFeedEnded && length > 0 && lastChar == '\r') --length;
  record_.resize(std::min(length, kMaxRecordLength));
  return Result::record;
}

}  // namespace recordio
