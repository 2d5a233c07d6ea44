// Splitting blocks of bytes into records, and reading those blocks from a
// string or from a regular file opened without blocking on a FIFO.
#include "params/record_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ludrak {

RecordStream::Status RecordStream::next(std::string& record) {
  record.clear();
  if (stopped_) return Status::End;
  bool any = false;  // a byte of this record, its line end included, was seen
  for (;;) {
    if (blockStart_ == blockEnd_) {
      const long filled = fill(block_.get(), kBlockSize);
      if (filled < 0) {
        stopped_ = true;
        return Status::Unreadable;
      }
      if (filled == 0) {
        stopped_ = true;
        if (!any) return Status::End;
        if (!record.empty() && record.back() == '\r') record.pop_back();
        return Status::Record;
      }
      blockStart_ = 0;
      blockEnd_ = static_cast<std::size_t>(filled);
    }
    any = true;
    const char* start = block_.get() + blockStart_;
    const char* end = block_.get() + blockEnd_;
    const char* lineEnd = std::find(start, end, '\n');
    const std::size_t length = static_cast<std::size_t>(lineEnd - start);
    // One more byte than the limit is allowed for a CR before the LF.
    if (record.size() + length > maxRecordLength_ + 1) {
      stopped_ = true;
      return Status::TooLong;
    }
    record.append(start, length);
    if (lineEnd == end) {
      blockStart_ = blockEnd_;
      continue;
    }
    blockStart_ += length + 1;
    if (!record.empty() && record.back() == '\r') record.pop_back();
    if (record.size() > maxRecordLength_) {
      stopped_ = true;
      return Status::TooLong;
    }
    return Status::Record;
  }
}

long TextRecordStream::fill(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, rest_.size());
  std::memcpy(buffer, rest_.data(), count);
  rest_.remove_prefix(count);
  return static_cast<long>(count);
}

std::unique_ptr<FileRecordStream> FileRecordStream::open(const std::filesystem::path& file,
                                                         std::size_t maxRecordLength,
                                                         Opening& opening) {
  // Opened without blocking, so that a FIFO with no writer cannot hold the
  // caller before the check below turns it away.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    opening = errno == ENOENT || errno == ENOTDIR ? Opening::Missing : Opening::Unreadable;
    return nullptr;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    opening = Opening::NotARegularFile;
    return nullptr;
  }
  opening = Opening::Opened;
  return std::unique_ptr<FileRecordStream>(new FileRecordStream(descriptor, maxRecordLength));
}

FileRecordStream::~FileRecordStream() { ::close(descriptor_); }

long FileRecordStream::fill(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer, size);
    if (count >= 0) return static_cast<long>(count);
    if (errno != EINTR) return -1;
  }
}

}  // namespace ludrak
