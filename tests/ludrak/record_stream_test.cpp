// Records read one at a time from a text or a file: the line ends the
// editor accepts, records across the blocks the stream reads, the length
// limit, and files that are not regular files turned away at once.
#include "params/record_stream.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "temporary_folder.h"

namespace ludrak {
namespace {

std::vector<std::string> recordsOf(RecordStream& stream) {
  std::vector<std::string> records;
  std::string record;
  while (stream.next(record) == RecordStream::Status::Record) records.push_back(record);
  return records;
}

TEST(RecordStream, SplitsAtLineEndsAsTheEditorDoes) {
  const struct {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r", {"a"}},
      {"\n", {""}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\rb\r\n", {"a\rb"}},  // a CR inside a record is part of it
      {"a\r\r\n", {"a\r"}},
  };
  for (const auto& c : cases) {
    TextRecordStream stream(c.text);
    EXPECT_EQ(recordsOf(stream), c.records) << c.text;
  }
}

TEST(RecordStream, RecordsRunAcrossTheBlocksItReads) {
  // The stream reads 64 KiB at a time; these records straddle the blocks.
  const std::string longRecord(100'000, 'x');
  const std::string text = "first\r\n" + longRecord + "\r\n" + longRecord + "\nlast";
  TextRecordStream stream(text, 200'000);
  EXPECT_EQ(recordsOf(stream), (std::vector<std::string>{"first", longRecord, longRecord, "last"}));
}

TEST(RecordStream, ARecordLongerThanTheLimitStopsTheReading) {
  std::string record;
  TextRecordStream exact("abcd\r\nabcde\nabc\n", 4);
  EXPECT_EQ(exact.next(record), RecordStream::Status::Record);
  EXPECT_EQ(record, "abcd");  // the CR of the line end does not count
  EXPECT_EQ(exact.next(record), RecordStream::Status::TooLong);
  EXPECT_EQ(exact.next(record), RecordStream::Status::End);

  // A record without any line end is not held whole either.
  const std::string noLineEnd(300'000, 'y');
  TextRecordStream endless(noLineEnd, 1024);
  EXPECT_EQ(endless.next(record), RecordStream::Status::TooLong);
}

class FileRecordStreamTest : public ludrak_test::TemporaryFolderTest {};

TEST_F(FileRecordStreamTest, ReadsARegularFileAndTurnsAwayAnythingElse) {
  put("report.txt", "one\r\ntwo\r\n");
  FileRecordStream::Opening opening{};
  auto stream = FileRecordStream::open(folder_ / "report.txt", 80, opening);
  ASSERT_TRUE(stream);
  EXPECT_EQ(opening, FileRecordStream::Opening::Opened);
  EXPECT_EQ(recordsOf(*stream), (std::vector<std::string>{"one", "two"}));

  EXPECT_FALSE(FileRecordStream::open(folder_ / "missing.txt", 80, opening));
  EXPECT_EQ(opening, FileRecordStream::Opening::Missing);

  // A FIFO without a writer would block an ordinary open for ever.
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(FileRecordStream::open(folder_ / "fifo", 80, opening));
  EXPECT_EQ(opening, FileRecordStream::Opening::NotARegularFile);
  EXPECT_FALSE(FileRecordStream::open(folder_, 80, opening));
  EXPECT_EQ(opening, FileRecordStream::Opening::NotARegularFile);
}

}  // namespace
}  // namespace ludrak
