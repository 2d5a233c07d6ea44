// The frame shared by the readers of the CSV tables korveld writes beside
// its report: a header line, then rows of as many fields, read one record
// at a time. A table that breaks its layout stops the reading with a
// TableLayoutError naming the line, so that the windows fall back to the
// report rather than show a damaged table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/record_stream.h"

namespace ludrak {

// Longer than any row the tables can hold (memberships.csv has at most 100
// fields of a few digits beside a case's id).
inline constexpr std::size_t kMaxTableLineLength = 64 * 1024;

// The one error of the table readers: the line (from 1) and what is wrong.
struct TableLayoutError {
  std::size_t line = 0;
  std::string reason;

  std::string text() const { return "line " + std::to_string(line) + ": " + reason; }
};

// What a table reader gives: the table, or why there is none. Both are
// empty for a file without a single line, which korveld has not written
// (the Run window creates the files empty).
template <typename Table>
struct TableReading {
  std::optional<Table> table;
  std::string error;
};

class CsvRows {
 public:
  explicit CsvRows(RecordStream& stream) : stream_(stream) {}

  // The fields of the header line; empty for a file without any line.
  std::optional<std::vector<std::string>> header();
  // The fields of the next row, which must have as many as the header; false
  // after the last row. A quoted field may hold line breaks (an id as a
  // spreadsheet writes it), so a row can take several lines.
  bool next(std::vector<std::string>& fields);

  // The text of the next row, its lines joined by LF while a quoted field
  // is open, for a reader that splits the fields itself; false after the
  // last row.
  bool nextRowText(std::string& text);

  // The line the reading has reached: the last line of the row in hand.
  std::size_t line() const { return line_; }
  [[noreturn]] void fail(std::string reason) const;

 private:
  bool nextFields(std::vector<std::string>& fields);
  bool nextRecord(std::string& record);

  RecordStream& stream_;
  std::string record_;
  std::string continuation_;
  std::size_t line_ = 0;
  std::size_t headerFields_ = 0;
};

// A table read from its file: readRows(rows, header) reads the rows after
// the header into the table and stops at the first fault through
// rows.fail. A file without a line gives neither table nor error.
template <typename Table>
TableReading<Table> readCsvTable(RecordStream& stream,
                                 Table (*readRows)(CsvRows&, const std::vector<std::string>&)) {
  CsvRows rows(stream);
  try {
    const auto header = rows.header();
    if (!header) return {};
    return {readRows(rows, *header), {}};
  } catch (const TableLayoutError& error) {
    return {std::nullopt, error.text()};
  }
}

// A whole number of a field within [lowest, highest], or the failure naming
// the column; an empty field is accepted only when mayBeEmpty.
std::optional<int> wholeNumberField(const CsvRows& rows, const std::string& field,
                                    std::string_view column, int lowest, int highest,
                                    bool mayBeEmpty = false);

// Why a field is not a whole number within [lowest, highest]: the column,
// the range and the field as an error line quotes it.
std::string wholeNumberReason(std::string_view column, int lowest, int highest,
                              const std::string& field);

// A decimal number of a field within [lowest, highest], or the failure
// naming the column; an empty field is accepted only when mayBeEmpty.
std::optional<double> decimalNumberField(const CsvRows& rows, const std::string& field,
                                         std::string_view column, double lowest, double highest,
                                         bool mayBeEmpty = false);

}  // namespace ludrak
