// Reading and writing the records of one unit with POSIX file calls.
#include "unit_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "recordio/record_error.h"
#include "text_record.h"

namespace recordio {

namespace {

std::string conditionText(int error) {
  if (error == ENOSPC) return "disk full";
  if (error == ENOMEM) return "out of memory";
  return std::strerror(error);
}

}  // namespace

UnitFile::UnitFile(int number, std::string name, std::filesystem::path path)
    : number_(number), name_(std::move(name)), path_(std::move(path)) {}

UnitFile::~UnitFile() { close(); }

void UnitFile::fail(const std::string& condition) const {
  throw RecordError(errors::kFileOperationFailed,
                    condition + " on file " + name_ + " (unit " + std::to_string(number_) + ", record " +
                        std::to_string(recordCounter_) + ")");
}

void UnitFile::open() {
  if (fd_ >= 0) return;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0) fail(conditionText(errno));
}

void UnitFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  contentsValid_ = false;
}

void UnitFile::loadContents() {
  if (contentsValid_) return;
  contents_.clear();
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(conditionText(errno));
    }
    if (got == 0) break;
    contents_.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  contentsValid_ = true;
}

std::string_view UnitFile::readRecord() {
  open();
  loadContents();
  const ScannedRecord record = endOfFile_ ? ScannedRecord{} : scanTextRecord(contents_, offset_);
  if (!record.found) {
    endOfFile_ = true;
    throw RecordError(errors::kFileOperationFailed,
                      "end of file: file " + name_ + " (unit " + std::to_string(number_) + ") has no record " +
                          std::to_string(recordCounter_));
  }
  record_.assign(record.chars);
  offset_ = record.next;
  ++recordCounter_;
  return record_;
}

void UnitFile::writeRecord(std::string_view chars, bool lineEnd) {
  open();
  std::string line(chars);
  if (lineEnd) line += "\r\n";
  contentsValid_ = false;
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t put = ::pwrite(fd_, line.data() + done, line.size() - done, static_cast<off_t>(offset_ + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(conditionText(errno));
    }
    done += static_cast<std::size_t>(put);
  }
  offset_ += line.size();
  ++recordCounter_;
  if (cutAfterWrite_) {
    if (::ftruncate(fd_, static_cast<off_t>(offset_)) != 0) fail(conditionText(errno));
    cutAfterWrite_ = false;
  }
}

void UnitFile::rewind() {
  if (recordCounter_ == 1) return;
  offset_ = 0;
  endOfFile_ = false;
  recordCounter_ = 1;
  cutAfterWrite_ = true;
}

}  // namespace recordio
