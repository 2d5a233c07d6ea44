// Text files read one record at a time, so that a large report or table is
// never held whole: only the record in hand is in memory. A record ends at
// LF, a CR just before it belongs to the line end, and a last record without
// a line end still counts, as the editor splits its parameter files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ludrak {

class RecordStream {
 public:
  enum class Status {
    Record,      // the next record is in hand
    End,         // no record is left
    TooLong,     // the next record is longer than the limit
    Unreadable,  // the file could not be read on
  };

  explicit RecordStream(std::size_t maxRecordLength) : maxRecordLength_(maxRecordLength) {}
  virtual ~RecordStream() = default;
  RecordStream(const RecordStream&) = delete;
  RecordStream& operator=(const RecordStream&) = delete;

  // Puts the next record (without its line end) into record. After any
  // status but Record the stream stays where it stopped.
  Status next(std::string& record);

 protected:
  // Copies up to size further bytes into buffer: the number copied, 0 at
  // the end, -1 when reading failed.
  virtual long fill(char* buffer, std::size_t size) = 0;

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  std::size_t maxRecordLength_;
  std::unique_ptr<char[]> block_ = std::make_unique<char[]>(kBlockSize);
  std::size_t blockStart_ = 0;
  std::size_t blockEnd_ = 0;
  bool stopped_ = false;
};

// The records of a text already in memory (the tests' fixtures).
class TextRecordStream : public RecordStream {
 public:
  explicit TextRecordStream(std::string_view text, std::size_t maxRecordLength = 64 * 1024)
      : RecordStream(maxRecordLength), rest_(text) {}

 protected:
  long fill(char* buffer, std::size_t size) override;

 private:
  std::string_view rest_;
};

// The records of a regular file. Opening refuses anything else: a FIFO or a
// device would block the window or never end.
class FileRecordStream : public RecordStream {
 public:
  enum class Opening { Opened, Missing, NotARegularFile, Unreadable };

  ~FileRecordStream() override;

  // The stream of the file, or empty with why in opening.
  static std::unique_ptr<FileRecordStream> open(const std::filesystem::path& file,
                                                std::size_t maxRecordLength, Opening& opening);

 protected:
  long fill(char* buffer, std::size_t size) override;

 private:
  FileRecordStream(int descriptor, std::size_t maxRecordLength)
      : RecordStream(maxRecordLength), descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace ludrak
