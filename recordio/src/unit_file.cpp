// Reading and writing the records of one unit with POSIX file calls.
#include "unit_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "recordio/record_error.h"

namespace recordio {

std::string conditionText(int error) {
  if (error == ENOSPC) return "disk full";
  if (error == ENOMEM) return "out of memory";
  return std::strerror(error);
}

namespace {

// Errors that mean the user may not write the file but may still read it.
bool refusesWriting(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

}  // namespace

UnitFile::UnitFile(int number, std::string name, std::filesystem::path path, FileUpdate update)
    : number_(number), name_(std::move(name)), path_(std::move(path)), update_(update) {}

UnitFile::~UnitFile() { close(); }

void UnitFile::fail(const std::string& condition) const {
  throw RecordError(errors::kFileOperationFailed,
                    condition + " on file " + name_ + " (unit " + std::to_string(number_) +
                        ", record " + std::to_string(recordCounter_) + ")",
                    ErrorFacts::at({name_, number_, recordCounter_}));
}

void UnitFile::failWith(int error, const std::string& during) const {
  fail(during.empty() ? conditionText(error) : conditionText(error) + ", " + during);
}

void UnitFile::refuseLink(const safefiles::ForeignLink& link) const {
  throw RecordError(errors::kFileOperationFailed,
                    "file " + name_ + " (unit " + std::to_string(number_) + ") " +
                        safefiles::foreignLinkReason(path_, link),
                    ErrorFacts::at({name_, number_, recordCounter_}));
}

void UnitFile::open(bool forWriting) {
  if (fd_ >= 0) {
    // A FIFO is opened for the direction of its first transfer only: opened
    // for both, the program would be its own reader and wait for itself.
    if (fifo_ && forWriting != fifoForWriting_)
      fail("bad operation: a FIFO is either read or written");
    return;
  }
  // Never through a link that someone else may have put there.
  const safefiles::LinkEnd end = safefiles::followLinks(path_);
  if (end.foreignLink) refuseLink(*end.foreignLink);
  if (!end.path) failWith(end.error);
  const std::filesystem::path& target = *end.path;
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) failWith(errno);
  if (S_ISFIFO(status.st_mode)) {
    // Without a writer a read finds the end of the file; without a reader a
    // write fails at once instead of waiting for one.
    const int flags = (forWriting ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC;
    fd_ = ::open(target.c_str(), flags | O_NONBLOCK);
    if (fd_ < 0)
      fail(errno == ENXIO ? std::string("no process reads the FIFO") : conditionText(errno));
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    fifo_ = true;
    fifoForWriting_ = forWriting;
    regular_ = false;
    return;
  }
  // A link swapped in since the walk above makes the open fail (ELOOP).
  fd_ = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0 && refusesWriting(errno)) {
    writeDenied_ = errno;
    fd_ = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd_ < 0) failWith(errno);
  if (::fstat(fd_, &status) != 0) failWith(errno);
  regular_ = S_ISREG(status.st_mode);
}

int UnitFile::close() noexcept {
  reader_.reset();
  replacement_.reset();
  inMemory_.reset();
  writtenOver_ = false;
  int result = 0;
  if (fd_ >= 0 && ::close(fd_) != 0 && written_) result = errno;
  fd_ = -1;
  fifo_ = false;
  writeDenied_ = 0;
  written_ = false;
  renamedTarget_.clear();
  return result;
}

std::size_t UnitFile::readBytes(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = regular_ ? ::pread(ioFd(), buffer, size, static_cast<off_t>(readAt_))
                                 : ::read(ioFd(), buffer, size);
    if (got < 0) {
      if (errno == EINTR) continue;
      failWith(errno);
    }
    readAt_ += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
  }
}

std::string_view UnitFile::readRecord() {
  open(false);
  if (!reader_) {
    readerStart_ = readAt_ = offset_;
    reader_.emplace([this](char* buffer, std::size_t size) { return readBytes(buffer, size); });
  }
  const RecordSplitter::Result result =
      endOfFile_ ? RecordSplitter::Result::noRecord : reader_->next();
  if (result == RecordSplitter::Result::lineTooLong) {
    fail("invalid record: no line end within its first " + std::to_string(kMaxLineBytes) +
         " characters");
  }
  if (result == RecordSplitter::Result::noRecord) {
    endOfFile_ = true;
    ErrorFacts facts = ErrorFacts::at({name_, number_, recordCounter_});
    facts.cause = ErrorCause::EndOfFile;
    throw RecordError(errors::kFileOperationFailed,
                      "end of file: file " + name_ + " (unit " + std::to_string(number_) +
                          ") has no record " + std::to_string(recordCounter_),
                      std::move(facts));
  }
  offset_ = readerStart_ + reader_->consumed();
  ++recordCounter_;
  return reader_->chars();
}

void UnitFile::writeBytes(std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = regular_ ? ::pwrite(ioFd(), bytes.data() + done, bytes.size() - done,
                                            static_cast<off_t>(offset_ + done))
                                 : ::write(ioFd(), bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      failWith(errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

void UnitFile::startReplacement() {
  if (!replaceInMemory_) {
    safefiles::Refusal refusal;
    std::optional<safefiles::ReplacementFile> created =
        safefiles::ReplacementFile::create(path_, safefiles::WhenAbsent::refuse, refusal);
    if (created) {
      replacement_.emplace(std::move(*created));
    } else {
      if (refusal.foreignLink) refuseLink(*refusal.foreignLink);
      // A folder that takes no new file, but whose file may be written,
      // gets the new content written over the file; so does a file whose
      // new content would not belong to its owner and group, so that
      // nobody who could read or write it before loses it.
      if (!refusal.ownersWouldChange && !refusesWriting(refusal.error))
        failWith(refusal.error, "making its new content beside it");
      replaceInMemory_ = true;
    }
  }
  if (!replacement_) {
    int error = 0;
    std::optional<InMemoryContent> inMemory = InMemoryContent::create(error);
    if (!inMemory) failWith(error, "holding its new content in memory");
    inMemory_.emplace(std::move(*inMemory));
  }
  // Records read before this first write stay in front of it. (Should the
  // copy fail, the run stops and closing the unit drops the new content.)
  std::vector<char> buffer(std::min<std::uint64_t>(offset_, std::uint64_t{1} << 16));
  for (std::uint64_t at = 0; at < offset_;) {
    const ssize_t got =
        ::pread(fd_, buffer.data(), std::min<std::uint64_t>(buffer.size(), offset_ - at),
                static_cast<off_t>(at));
    if (got <= 0) {
      if (got < 0 && errno == EINTR) continue;
      failWith(got < 0 ? errno : EIO, "copying the records read before the first write");
    }
    if (::pwrite(ioFd(), buffer.data(), static_cast<std::size_t>(got), static_cast<off_t>(at)) !=
        got) {
      failWith(errno, "copying the records read before the first write");
    }
    at += static_cast<std::uint64_t>(got);
  }
}

void UnitFile::writeRecord(std::string_view chars, bool lineEnd) {
  open(true);
  if (writeDenied_ != 0) failWith(writeDenied_);
  std::string line(chars);
  if (lineEnd) line += "\r\n";
  reader_.reset();
  if (regular_ && update_ != FileUpdate::inPlace && !replacement_ && !inMemory_) startReplacement();
  writeBytes(line);
  written_ = true;
  ++recordCounter_;
  if (!regular_) {
    cutAfterWrite_ = false;  // a device or a pipe has nothing to cut
    return;
  }
  offset_ += line.size();
  if (cutAfterWrite_) {
    if (::ftruncate(ioFd(), static_cast<off_t>(offset_)) != 0) failWith(errno);
    cutAfterWrite_ = false;
  }
}

void UnitFile::openForReading() { open(false); }

void UnitFile::rewind() {
  if (recordCounter_ == 1) return;
  if (!regular_) fail("bad operation: REWIND of a device or FIFO");
  if (update_ == FileUpdate::replaceAtRewind) moveReplacement();
  offset_ = 0;
  endOfFile_ = false;
  recordCounter_ = 1;
  cutAfterWrite_ = true;
  reader_.reset();
}

void UnitFile::flushToDisk() {
  if (replacement_) {
    if (const int error = replacement_->flushToDisk(); error != 0)
      failWith(error, "flushing it to disk");
  } else if (inMemory_) {
    // Flushed once it is written over the file.
  } else if (written_ && regular_ && ::fsync(fd_) != 0) {
    failWith(errno, "flushing it to disk");
  }
}

void UnitFile::moveReplacement() {
  if (inMemory_) {
    if (const int error = inMemory_->writeOver(fd_); error != 0)
      failWith(error, "writing its new content over it");
    inMemory_.reset();
    writtenOver_ = true;
    return;
  }
  if (!replacement_) return;
  int error = 0;
  const int fd = replacement_->moveOnto(error);
  if (fd < 0) failWith(error, "replacing it with its new content");
  // The old descriptor holds the content just replaced; nothing was written
  // through it.
  ::close(fd_);
  fd_ = fd;
  renamedTarget_ = replacement_->target();
  replacement_.reset();
}

void UnitFile::flushFolder() {
  if (writtenOver_) {
    if (::fsync(fd_) != 0) failWith(errno, "flushing it to disk");
    writtenOver_ = false;
  }
  if (renamedTarget_.empty()) return;
  if (const int error = safefiles::flushFolderOf(renamedTarget_); error != 0)
    failWith(error, "flushing its folder to disk");
  renamedTarget_.clear();
}

void UnitFile::emptyUntilReplaced() {
  if ((!replacement_ && !inMemory_) || fd_ < 0 || !regular_) return;
  if (::ftruncate(fd_, 0) != 0) failWith(errno, "emptying it until its new content is in place");
  if (::fsync(fd_) != 0) failWith(errno, "flushing it to disk");
}

void UnitFile::empty() noexcept {
  replacement_.reset();
  inMemory_.reset();
  if (fd_ < 0) {
    const safefiles::LinkEnd end = safefiles::followLinks(path_);
    if (end.path) fd_ = ::open(end.path->c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd_ < 0 || !regular_) return;
  if (::ftruncate(fd_, 0) == 0) {
    written_ = true;
    ::fsync(fd_);
  }
}

}  // namespace recordio
