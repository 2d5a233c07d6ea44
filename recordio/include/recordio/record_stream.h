// Formatted READ and WRITE against any source or sink of text records.
//
// UnitTable drives these with its unit files; tests and the fuzz target drive
// them with records held in memory, so every rule of format control and of
// field editing can be checked without touching a file.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "recordio/format_spec.h"
#include "recordio/items.h"
#include "recordio/read_observer.h"
#include "recordio/record_error.h"

namespace recordio {

// Where a READ takes its records from.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The next record without its line end (at most 1024 characters); throws
  // RecordError IO 09 "end of file" when none is left.
  virtual std::string_view nextRecord() = 0;
  // The record last returned, for the facts of an error.
  virtual RecordPlace place() const = 0;
};

// Where a WRITE sends its records.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // One record's characters; lineEnd is false only for the last record of
  // a statement whose format holds $ or backslash.
  virtual void putRecord(std::string_view chars, bool lineEnd) = 0;
  // The record being built, for the facts of an error.
  virtual RecordPlace place() const = 0;
};

// Reads records from source into items under format; throws RecordError.
// An observer, if given, sees the fields and records the READ takes.
void readFormatted(RecordSource& source, const FormatSpec& format, std::span<const InputItem> items,
                   ReadObserver* observer = nullptr);
inline void readFormatted(RecordSource& source, const FormatSpec& format,
                          std::initializer_list<InputItem> items,
                          ReadObserver* observer = nullptr) {
  readFormatted(source, format, std::span<const InputItem>(items.begin(), items.size()), observer);
}

// Writes items as records to sink under format; throws RecordError. A record
// being built when an error occurs is not sent.
void writeFormatted(RecordSink& sink, const FormatSpec& format, std::span<const OutputItem> items);
inline void writeFormatted(RecordSink& sink, const FormatSpec& format,
                           std::initializer_list<OutputItem> items) {
  writeFormatted(sink, format, std::span<const OutputItem>(items.begin(), items.size()));
}

}  // namespace recordio
