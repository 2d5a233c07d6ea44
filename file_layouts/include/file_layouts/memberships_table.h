// Reading memberships.csv back as korveld writes it: the header "case",
// "id" and one column per cluster count ("k2", "k3", ...), then one row per
// case numbered 1, 2, ... with its id and its cluster of every count (empty
// for a case without a kept pattern). A table of an earlier korveld has no
// "id" column; its ids are then the case numbers. Every field is checked as
// it comes, and the first that is not as korveld writes it is refused with
// its line and column.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

namespace detail {

inline std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

inline void readHeader(const std::vector<std::string>& fields, int line, Table& table) {
  if (fields[0] != kCaseColumn) {
    throw TableError(
        line, 1,
        "the header must start with \"" + std::string(kCaseColumn) + "\", as korveld writes it");
  }
  std::size_t first = 1;
  if (fields.size() > 1 && fields[1] == kIdColumn) {
    table.hasIdColumn = true;
    first = 2;
  }
  for (std::size_t f = first; f < fields.size(); ++f) {
    const std::string_view name = fields[f];
    const int column = static_cast<int>(f) + 1;
    const auto count = name.starts_with(kClusterCountPrefix)
                           ? wholeNumber(name.substr(kClusterCountPrefix.size()))
                           : std::nullopt;
    if (!count || *count < 1 || *count > limits::kLargestClusterCount) {
      throw TableError(line, column,
                       "\"" + std::string(name) + "\" is no cluster count column (k2, k3, ...)");
    }
    for (const int earlier : table.clusterCounts) {
      if (earlier == *count) {
        throw TableError(line, column,
                         "a second column of the cluster count " + std::to_string(*count));
      }
    }
    table.clusterCounts.push_back(*count);
  }
  if (table.clusterCounts.empty()) {
    throw TableError(line, 0,
                     "holds no cluster count: the korveld run that wrote it ran no repetition "
                     "(NMAX 0)");
  }
}

inline void readCase(std::vector<std::string>& fields, int line, Table& table) {
  const std::size_t caseNumber = table.ids.size() + 1;
  if (caseNumber > static_cast<std::size_t>(limits::kLargestCaseCount)) {
    throw TableError(line, 1,
                     "more than " + std::to_string(limits::kLargestCaseCount) +
                         " cases, more than korveld writes");
  }
  if (wholeNumber(fields[0]) != static_cast<int>(caseNumber)) {
    throw TableError(line, 1, "case " + std::to_string(caseNumber) + " expected here");
  }
  const std::size_t first = table.hasIdColumn ? 2 : 1;
  const std::size_t columns = first + table.clusterCounts.size();
  for (std::size_t f = first; f < fields.size(); ++f) {
    if (f >= columns) {
      throw TableError(line, static_cast<int>(f) + 1,
                       "the row has more fields than the header's " + std::to_string(columns));
    }
    const std::string& text = fields[f];
    const int count = table.clusterCounts[f - first];
    const auto cluster = wholeNumber(text);
    if (!text.empty() && (!cluster || *cluster < 1 || *cluster > count)) {
      throw TableError(line, static_cast<int>(f) + 1,
                       "\"" + text + "\" is no cluster of " + std::to_string(count) + " (1 to " +
                           std::to_string(count) + ", or empty)");
    }
    table.clusters.push_back(static_cast<std::uint8_t>(text.empty() ? 0 : *cluster));
  }
  if (fields.size() != columns) {
    throw TableError(line, 0,
                     "the row has " + std::to_string(fields.size()) + " fields, the header " +
                         std::to_string(columns));
  }
  table.ids.push_back(table.hasIdColumn ? std::move(fields[1]) : std::to_string(caseNumber));
}

}  // namespace detail

// Throws TableError with the line and column of the first field that is
// not as korveld writes it, and for a text without a header (line and
// column 0) or without a cluster count. Blank lines at the end are no rows.
inline Table readTable(std::string_view text) {
  TableRows rows(text);
  Table table;
  std::vector<std::string> fields;
  bool headerRead = false;
  int blankLine = 0;  // the first of the blank lines not yet followed by a row
  while (rows.next(fields)) {
    if (isBlankRow(fields)) {
      if (blankLine == 0) blankLine = rows.line();
      continue;
    }
    if (blankLine != 0) {
      throw TableError(blankLine, 0, "a blank line between rows; korveld writes none");
    }
    if (!headerRead) {
      detail::readHeader(fields, rows.line(), table);
      headerRead = true;
    } else {
      detail::readCase(fields, rows.line(), table);
    }
  }
  if (!headerRead) {
    throw TableError(0, 0,
                     "is empty: korveld fills it at the end of a run in its folder; run korveld "
                     "there first");
  }
  return table;
}

}  // namespace file_layouts::memberships_csv
