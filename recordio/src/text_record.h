// Splitting a stream of text file bytes into records, by the rules of
// recordio/text_records.h.
//
// RecordSplitter does this on a stream, holding one buffer of bytes and one
// record, so the memory of a READ does not follow the size of the file. A
// line longer than 1 MiB is refused instead of being scanned to its end:
// /dev/zero or a file of junk without line ends stops the read instead of
// taking the time of the whole device. scanTextRecord is the same rule on
// bytes held whole; the two agree on every line within the limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "recordio/text_records.h"

namespace recordio {

inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;  // 1 MiB

class RecordSplitter {
 public:
  // Fills up to size bytes at buffer and returns how many; 0 at the end of
  // the stream. May throw; the exception passes through next().
  using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

  enum class Result { record, noRecord, lineTooLong };

  explicit RecordSplitter(ByteSource source, std::size_t bufferSize = std::size_t{1} << 16);

  // The next record into chars(). noRecord at the end of the stream or at a
  // Ctrl-Z, and on every call after that; lineTooLong when more than
  // kMaxLineBytes characters come before the line end, and on every call
  // after that.
  Result next();
  std::string_view chars() const { return record_; }
  // Bytes taken from the stream up to the start of the next record.
  std::uint64_t consumed() const { return consumed_; }

 private:
  bool refill();

  ByteSource source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unused byte in buffer_
  std::size_t end_ = 0;    // end of the valid bytes in buffer_
  bool streamEnded_ = false;
  bool refused_ = false;  // a line was too long: no record after it
  std::string record_;
  std::uint64_t consumed_ = 0;
};

}  // namespace recordio
