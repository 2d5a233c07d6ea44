// Reading memberships.csv back as korveld writes it: the header "case",
// "id" and one column per cluster count ("k2", "k3", ...), then one row per
// case numbered 1, 2, ... with its id and its cluster of every count (empty
// for a case without a kept pattern). A table of an earlier korveld has no
// "id" column; its ids are then the case numbers. Every field is checked as
// it comes, and the first that is not as korveld writes it is refused with
// its line, column and the facts of the fault: csvprep reads a whole text,
// the editor a row at a time through the same TableReader, and each words
// the faults its own way.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_layouts/limits.h"
#include "file_layouts/result_tables.h"
#include "file_layouts/table_rows.h"

namespace file_layouts::memberships_csv {

// The cluster of every case and column, case after case in one table, so
// that a table of many cases takes a byte per field.
struct Table {
  std::vector<int> clusterCounts;
  bool hasIdColumn = false;
  std::vector<std::string> ids;        // case c at index c - 1
  std::vector<std::uint8_t> clusters;  // case c, column j at (c - 1) * columns + j; 0 for none

  std::size_t caseCount() const { return ids.size(); }
  int clusterOf(std::size_t caseIndex, std::size_t column) const {
    return clusters[caseIndex * clusterCounts.size() + column];
  }
};

// What is wrong with a table, so that each reader words it its own way.
enum class Fault {
  HeaderNotCase,           // the header's first field is not "case"
  NotAClusterCountColumn,  // a header field that is no "k" column (text)
  RepeatedClusterCount,    // a second column of clusterCount (text is its name)
  NoClusterCount,          // a header of no "k" column at all
  TooManyCases,            // a case beyond the most korveld writes
  UnexpectedCase,          // a row not numbered expectedCase
  NotACluster,             // text is no cluster of clusterCount
  TooManyFields,           // a field beyond the header's expectedFields
  FieldCount,              // foundFields fields, the header expectedFields
  BlankLineBetweenRows,
  Empty,  // no header at all
};

// A field or row not as korveld writes it, with the facts of the fault.
class TableFault : public TableError {
 public:
  struct Facts {
    Fault fault = Fault::Empty;
    std::string text = {};
    int clusterCount = 0;
    std::size_t expectedCase = 0;
    std::size_t expectedFields = 0;
    std::size_t foundFields = 0;
  };

  TableFault(int line, int column, const std::string& message, Facts facts)
      : TableError(line, column, message), facts_(std::move(facts)) {}

  const Facts& facts() const { return facts_; }

 private:
  Facts facts_;
};

namespace detail {

inline std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace detail

// The checks of the table row by row, for a reader that splits the rows
// itself (the editor reads its files a line at a time). Each row comes with
// the line its reader names in a fault. A header of no cluster count is
// taken: korveld writes one after a run of no repetition.
class TableReader {
 public:
  // The next row, the header first. Blank rows are held back: at the end
  // they are no rows, before another row they are refused.
  void readRow(std::vector<std::string>& fields, int line) {
    if (isBlankRow(fields)) {
      if (blankLine_ == 0) blankLine_ = line;
      return;
    }
    if (blankLine_ != 0) {
      throw TableFault(blankLine_, 0, "a blank line between rows; korveld writes none",
                       {Fault::BlankLineBetweenRows});
    }
    if (!headerRead_) {
      readHeader(fields, line);
      headerRead_ = true;
    } else {
      readCase(fields, line);
    }
  }

  bool headerRead() const { return headerRead_; }
  bool hasIdColumn() const { return table_.hasIdColumn; }
  const std::vector<int>& clusterCounts() const { return table_.clusterCounts; }
  Table take() { return std::move(table_); }

 private:
  void readHeader(const std::vector<std::string>& fields, int line) {
    if (fields[0] != kCaseColumn) {
      throw TableFault(
          line, 1,
          "the header must start with \"" + std::string(kCaseColumn) + "\", as korveld writes it",
          {Fault::HeaderNotCase, fields[0]});
    }
    std::size_t first = 1;
    if (fields.size() > 1 && fields[1] == kIdColumn) {
      table_.hasIdColumn = true;
      first = 2;
    }
    for (std::size_t f = first; f < fields.size(); ++f) {
      const std::string_view name = fields[f];
      const int column = static_cast<int>(f) + 1;
      const auto count = name.starts_with(kClusterCountPrefix)
                             ? detail::wholeNumber(name.substr(kClusterCountPrefix.size()))
                             : std::nullopt;
      if (!count || *count < 1 || *count > limits::kLargestClusterCount) {
        throw TableFault(line, column,
                         "\"" + std::string(name) + "\" is no cluster count column (k2, k3, ...)",
                         {Fault::NotAClusterCountColumn, std::string(name)});
      }
      for (const int earlier : table_.clusterCounts) {
        if (earlier == *count) {
          throw TableFault(line, column,
                           "a second column of the cluster count " + std::to_string(*count),
                           {Fault::RepeatedClusterCount, std::string(name), *count});
        }
      }
      table_.clusterCounts.push_back(*count);
    }
  }

  void readCase(std::vector<std::string>& fields, int line) {
    const std::size_t caseNumber = table_.ids.size() + 1;
    if (caseNumber > static_cast<std::size_t>(limits::kLargestCaseCount)) {
      throw TableFault(line, 1,
                       "more than " + std::to_string(limits::kLargestCaseCount) +
                           " cases, more than korveld writes",
                       {Fault::TooManyCases});
    }
    if (detail::wholeNumber(fields[0]) != static_cast<int>(caseNumber)) {
      throw TableFault(line, 1, "case " + std::to_string(caseNumber) + " expected here",
                       {Fault::UnexpectedCase, fields[0], 0, caseNumber});
    }
    const std::size_t first = table_.hasIdColumn ? 2 : 1;
    const std::size_t columns = first + table_.clusterCounts.size();
    for (std::size_t f = first; f < fields.size(); ++f) {
      if (f >= columns) {
        throw TableFault(line, static_cast<int>(f) + 1,
                         "the row has more fields than the header's " + std::to_string(columns),
                         {Fault::TooManyFields, {}, 0, 0, columns, fields.size()});
      }
      const std::string& text = fields[f];
      const int count = table_.clusterCounts[f - first];
      const auto cluster = detail::wholeNumber(text);
      if (!text.empty() && (!cluster || *cluster < 1 || *cluster > count)) {
        throw TableFault(line, static_cast<int>(f) + 1,
                         "\"" + text + "\" is no cluster of " + std::to_string(count) + " (1 to " +
                             std::to_string(count) + ", or empty)",
                         {Fault::NotACluster, text, count});
      }
      table_.clusters.push_back(static_cast<std::uint8_t>(text.empty() ? 0 : *cluster));
    }
    if (fields.size() != columns) {
      throw TableFault(line, 0,
                       "the row has " + std::to_string(fields.size()) + " fields, the header " +
                           std::to_string(columns),
                       {Fault::FieldCount, {}, 0, 0, columns, fields.size()});
    }
    table_.ids.push_back(table_.hasIdColumn ? std::move(fields[1]) : std::to_string(caseNumber));
  }

  Table table_;
  bool headerRead_ = false;
  int blankLine_ = 0;  // the first of the blank lines not yet followed by a row
};

// The table of a whole text. Throws TableError with the line and column of
// the first field that is not as korveld writes it, and for a text without
// a header (line and column 0) or without a cluster count, which has
// nothing to join. Blank lines at the end are no rows.
inline Table readTable(std::string_view text) {
  TableRows rows(text);
  TableReader reader;
  std::vector<std::string> fields;
  while (rows.next(fields)) {
    const bool header = !reader.headerRead();
    reader.readRow(fields, rows.line());
    if (header && reader.headerRead() && reader.clusterCounts().empty()) {
      throw TableFault(rows.line(), 0,
                       "holds no cluster count: the korveld run that wrote it ran no repetition "
                       "(NMAX 0)",
                       {Fault::NoClusterCount});
    }
  }
  if (!reader.headerRead()) {
    throw TableFault(0, 0,
                     "is empty: korveld fills it at the end of a run in its folder; run korveld "
                     "there first",
                     {Fault::Empty});
  }
  return reader.take();
}

}  // namespace file_layouts::memberships_csv
