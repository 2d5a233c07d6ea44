// One numbered connection to an existing file of text records.
//
// The file is opened at the first READ or WRITE: for reading and writing
// without truncation, or for reading only when the user may read it but not
// write it (shared, write-protected data), in which case a WRITE fails.
// Records are read as a stream, one buffer at a time. Records written to a
// regular file go straight to it (inPlace), so a record written stays
// written whatever stops the run afterwards, or to a file beside it that
// replaces it whole later (see FileUpdate). Where that new file could not
// keep the old one's owner and group, or the folder takes no new file, the
// new content is held in memory and written over the file at the moment it
// would have been renamed (InMemoryContent). A file that is not a regular file
// (/dev/null, a FIFO) is read and written in sequence and never cut. A
// symbolic link of someone else (see safefiles/link_target.h) is not
// followed: the first READ or WRITE stops the run with IO 09 instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "in_memory_content.h"
#include "recordio/unit_table.h"
#include "safefiles/link_target.h"
#include "safefiles/replacement_file.h"
#include "text_record.h"

namespace recordio {

// The text an IO 09 error gives for an errno value.
std::string conditionText(int error);

class UnitFile {
 public:
  UnitFile(int number, std::string name, std::filesystem::path path, FileUpdate update);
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
  // IO 09 on a file that is not a regular file, unless nothing was
  // transferred since connect or the last REWIND.
  void rewind();
  // Opens the file for reading now rather than at the first READ, so that
  // the run reads the file that stood there at its start even if another
  // takes its name meanwhile.
  void openForReading();

  // For the replacing updates: flushes the records written to disk (the
  // file beside, or the file itself when a REWIND already moved them there).
  void flushToDisk();
  // Renames the file beside onto the unit's file, if records were written.
  void moveReplacement();
  // Flushes the folder of a file renamed since the last call to disk, so
  // that the rename survives a power cut.
  void flushFolder();
  // Cuts the unit's file to nothing and flushes that to disk, while its new
  // content still waits beside it; nothing when no new content waits.
  void emptyUntilReplaced();
  // Drops the file beside and cuts the unit's file to nothing; does its best
  // and reports nothing, since it runs after another failure.
  void empty() noexcept;

  // Closes the file and removes a file beside that was never moved. Returns
  // 0, or the errno value of a failed close of a file this run wrote.
  int close() noexcept;

 private:
  void open(bool forWriting);
  int ioFd() const { return replacement_ ? replacement_->fd() : inMemory_ ? inMemory_->fd() : fd_; }
  std::size_t readBytes(char* buffer, std::size_t size);
  void writeBytes(std::string_view bytes);
  void startReplacement();
  [[noreturn]] void fail(const std::string& condition) const;
  [[noreturn]] void failWith(int error, const std::string& during = "") const;
  [[noreturn]] void refuseLink(const safefiles::ForeignLink& link) const;

  int number_;
  std::string name_;
  std::filesystem::path path_;
  FileUpdate update_;

  int fd_ = -1;
  bool regular_ = true;
  bool fifo_ = false;
  bool fifoForWriting_ = false;
  int writeDenied_ = 0;  // errno value that refused writing, when opened read-only
  bool written_ = false;
  std::optional<safefiles::ReplacementFile> replacement_;
  // Where no file beside can be made: the new content until it is written
  // over the file, at the moment it would have been renamed.
  std::optional<InMemoryContent> inMemory_;
  bool replaceInMemory_ = false;         // no file beside could be made before
  bool writtenOver_ = false;             // written over the file, not yet flushed
  std::filesystem::path renamedTarget_;  // the file a rename reached, until its folder is flushed

  std::optional<RecordSplitter> reader_;  // reads from readerStart_ onwards
  std::uint64_t readerStart_ = 0;
  std::uint64_t readAt_ = 0;  // next byte the reader takes

  std::uint64_t offset_ = 0;  // byte offset of the next record
  std::int64_t recordCounter_ = 1;
  bool endOfFile_ = false;
  bool cutAfterWrite_ = true;
};

}  // namespace recordio
