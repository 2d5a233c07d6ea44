// The CSV file the converter reads, as a stream of bytes within a size
// limit: a file larger than any CSV file of 12000 cases and 99 items can be
// is refused before it is read (or, when its size cannot be known, as soon
// as more has come), since reading it could only cost time.
#pragma once

#include <cstdint>
#include <filesystem>

#include "csv_table.h"

namespace csvprep {

// Far more than 12000 rows of 100 fields take.
inline constexpr std::uintmax_t kMaxCsvBytes = 64u << 20;

class CsvFile {
 public:
  // Opens the file; throws std::runtime_error naming it when it cannot be
  // read, is a folder, or is larger than kMaxCsvBytes.
  explicit CsvFile(const std::filesystem::path& path);
  ~CsvFile();
  CsvFile(const CsvFile&) = delete;
  CsvFile& operator=(const CsvFile&) = delete;

  // Its bytes in order; throws std::runtime_error naming the file when a
  // read fails or more than kMaxCsvBytes come.
  CsvByteSource bytes();

 private:
  std::size_t read(char* buffer, std::size_t size);

  std::filesystem::path path_;
  int fd_ = -1;
  std::uintmax_t bytesRead_ = 0;
};

}  // namespace csvprep
