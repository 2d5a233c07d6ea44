// The layout of case_ids.csv, which csvprep writes beside tessam.dat: one
// row per converted case, its number, its id (the text of the CSV file's id
// column, or the case number where the file has none) and the digest of its
// CSV row. korveld puts the ids into memberships.csv; csvprep's join checks
// with the digests that the CSV file it joins is the one it converted, row
// for row.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_layouts/file_names.h"
#include "file_layouts/limits.h"
#include "file_layouts/result_tables.h"
#include "file_layouts/row_digest.h"
#include "file_layouts/table_rows.h"

namespace file_layouts::case_ids_csv {

inline constexpr const char* kFileName = kCaseIdsFile;
inline constexpr std::array<std::string_view, 3> kColumns = {"case", "id", "row_digest"};

struct CaseIds {
  std::vector<std::string> ids;           // case c at index c - 1
  std::vector<std::uint64_t> rowDigests;  // the same

  std::size_t caseCount() const { return ids.size(); }
};

inline std::string tableText(const CaseIds& cases) {
  std::string text = result_csv::headerLine(kColumns);
  text += result_csv::kLineEnd;
  for (std::size_t c = 0; c < cases.ids.size(); ++c) {
    text += std::to_string(c + 1);
    text += result_csv::kSeparator;
    text += csvField(cases.ids[c]);
    text += result_csv::kSeparator;
    text += digestText(cases.rowDigests[c]);
    text += result_csv::kLineEnd;
  }
  return text;
}

namespace detail {

inline bool readDigest(std::string_view text, std::uint64_t& digest) {
  if (text.size() != 16) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digest, 16);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace detail

// Throws TableError at the first row that is not as csvprep writes it.
inline CaseIds readTable(std::string_view text) {
  TableRows rows(text);
  std::vector<std::string> fields;
  if (!rows.next(fields) || std::vector<std::string_view>(fields.begin(), fields.end()) !=
                                std::vector<std::string_view>(kColumns.begin(), kColumns.end())) {
    throw TableError(1, 0, "the header must be \"" + result_csv::headerLine(kColumns) + "\"");
  }
  CaseIds cases;
  while (rows.next(fields)) {
    if (isBlankRow(fields)) continue;
    const std::size_t expected = cases.ids.size() + 1;
    if (expected > static_cast<std::size_t>(limits::kLargestCaseCount)) {
      throw TableError(rows.line(), 1, "more cases than a run can have");
    }
    if (fields.size() != kColumns.size()) {
      throw TableError(rows.line(), 0,
                       "the row has " + std::to_string(fields.size()) + " fields, the header 3");
    }
    if (fields[0] != std::to_string(expected)) {
      throw TableError(rows.line(), 1, "case " + std::to_string(expected) + " expected here");
    }
    std::uint64_t digest = 0;
    if (!detail::readDigest(fields[2], digest)) {
      throw TableError(rows.line(), 3, "no digest of 16 hexadecimal digits");
    }
    cases.ids.push_back(std::move(fields[1]));
    cases.rowDigests.push_back(digest);
  }
  return cases;
}

}  // namespace file_layouts::case_ids_csv
