// One numbered connection to an existing file of text records.
//
// The file is opened at the first READ or WRITE, for reading and writing
// without truncation. Records are read from a copy of the file's bytes taken
// when reading starts; records are written straight to the file, so a
// record written stays written whatever stops the run afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace recordio {

class UnitFile {
 public:
  UnitFile(int number, std::string name, std::filesystem::path path);
  ~UnitFile();
  UnitFile(const UnitFile&) = delete;
  UnitFile& operator=(const UnitFile&) = delete;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  // Number of the next record to be read or written, 1 after connect/REWIND.
  std::int64_t recordCounter() const { return recordCounter_; }

  // The next record's characters (at most 1024); IO 09 "end of file" when
  // there is none. Valid until the next call on this unit.
  std::string_view readRecord();
  // Writes chars and, unless lineEnd is false, CR LF. The first record after
  // connect or REWIND cuts the file after it.
  void writeRecord(std::string_view chars, bool lineEnd);
  void rewind();
  void close();

 private:
  void open();
  void loadContents();
  [[noreturn]] void fail(const std::string& condition) const;

  int number_;
  std::string name_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::string contents_;        // the file's bytes, while valid for reading
  bool contentsValid_ = false;
  std::string record_;          // the last record read
  std::size_t offset_ = 0;      // byte offset of the next record
  std::int64_t recordCounter_ = 1;
  bool endOfFile_ = false;
  bool cutAfterWrite_ = true;
};

}  // namespace recordio
