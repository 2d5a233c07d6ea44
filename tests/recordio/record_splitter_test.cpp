// The streaming record splitter against the same rule on bytes held whole:
// whatever size of buffer the bytes arrive in, the records are the same,
// and a line without its end is refused after 1 MiB instead of being
// gathered whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text_record.h"

namespace recordio {
namespace {

// The records of bytes by the whole-bytes rule.
std::vector<std::string> wholeRecords(const std::string& bytes) {
  std::vector<std::string> records;
  for (std::size_t at = 0;;) {
    const ScannedRecord record = scanTextRecord(bytes, at);
    if (!record.found) return records;
    records.emplace_back(record.chars);
    if (record.endMarkFollows) return records;
    at = record.next;
  }
}

RecordSplitter::ByteSource memorySource(const std::string& bytes, std::size_t& at) {
  return [&bytes, &at](char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, bytes.size() - at);
    std::copy_n(bytes.data() + at, n, buffer);
    at += n;
    return n;
  };
}

struct Streamed {
  std::vector<std::string> records;
  std::vector<std::uint64_t> ends;  // consumed() after each record
  RecordSplitter::Result last;
};

Streamed streamedRecords(const std::string& bytes, std::size_t bufferSize) {
  std::size_t at = 0;
  RecordSplitter splitter(memorySource(bytes, at), bufferSize);
  Streamed out;
  while ((out.last = splitter.next()) == RecordSplitter::Result::record) {
    out.records.emplace_back(splitter.chars());
    out.ends.push_back(splitter.consumed());
  }
  // Once at the end, it stays there.
  EXPECT_EQ(splitter.next(), out.last);
  return out;
}

TEST(RecordSplitter, AgreesWithTheWholeBytesRuleAtEveryBufferSize) {
  const std::string longLine(2000, 'x');
  const std::vector<std::string> inputs = {
      "A\r\nB\r\n",
      "A\nB\n",
      "A\r\nB",
      "A\r\n\r\nB\r\n",
      "\r\n",
      "",
      "A\rB\r\n",
      "A\r\r\nB\r\n",
      "A\r",
      "A\r\n\x1a"
      "B\r\n",
      "A\x1a"
      "B\r\nC\r\n",
      "\x1a",
      "\n\n\x1a\n",
      longLine + "\r\nX\r\n",
      std::string(1023, 'y') + "\r\n",
      std::string(1024, 'z') + "\r\nW",
      std::string(1024, 'c') + "\r\r\n",
      std::string(1025, 'c') + "\r\n",
      std::string(1024, 'c') + "\r",
  };
  for (const std::string& bytes : inputs) {
    for (std::size_t bufferSize : {1u, 2u, 3u, 7u, 1024u, 1025u, 65536u}) {
      const Streamed streamed = streamedRecords(bytes, bufferSize);
      EXPECT_EQ(streamed.records, wholeRecords(bytes))
          << testing::PrintToString(bytes.substr(0, 40)) << " in buffers of " << bufferSize;
      EXPECT_EQ(streamed.last, RecordSplitter::Result::noRecord);
    }
  }
}

TEST(RecordSplitter, CountsTheBytesUpToTheNextRecord) {
  // After "A\r\n" the next record starts at 3; a Ctrl-Z is never consumed.
  const Streamed streamed = streamedRecords(
      "A\r\nBC\nD\x1a"
      "E",
      2);
  EXPECT_EQ(streamed.ends, (std::vector<std::uint64_t>{3, 6, 7}));
}

TEST(RecordSplitter, RefusesALineLongerThanOneMebibyte) {
  const std::string atLimit = std::string(kMaxLineBytes, 'a') + "\nnext\n";
  const Streamed kept = streamedRecords(atLimit, 65536);
  ASSERT_EQ(kept.records.size(), 2u);
  EXPECT_EQ(kept.records[0], std::string(kMaxLineBytes, 'a').substr(0, kMaxRecordLength));
  EXPECT_EQ(kept.records[1], "next");

  for (const std::string& bytes : {std::string(kMaxLineBytes + 1, 'a') + "\n",
                                   "first\n" + std::string(kMaxLineBytes + 1, '\0')}) {
    const Streamed refused = streamedRecords(bytes, 4096);
    EXPECT_EQ(refused.last, RecordSplitter::Result::lineTooLong);
  }
}

TEST(RecordSplitter, AnEndlessStreamWithoutLineEndsStopsAtTheLimit) {
  // A source that never ends, as /dev/zero: the splitter gives up after one
  // line's limit instead of reading on.
  std::uint64_t given = 0;
  RecordSplitter splitter(
      [&given](char* buffer, std::size_t size) {
        std::fill_n(buffer, size, '0');
        given += size;
        return size;
      },
      65536);
  EXPECT_EQ(splitter.next(), RecordSplitter::Result::lineTooLong);
  EXPECT_LE(given, kMaxLineBytes + 65536);
}

}  // namespace
}  // namespace recordio
