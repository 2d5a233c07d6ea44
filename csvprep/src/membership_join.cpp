// The join in three steps: memberships.csv read by the one reader of
// file_layouts, the user's rows counted and digested by the same reader the
// conversion uses (so that both count and digest the same rows), then the
// user's text copied with each row's fields added before its line end.
// Nothing is held per field or row beyond a byte per membership and a
// digest per row.
#include "membership_join.h"

#include <vector>

#include "conversion_error.h"
#include "csv_table.h"
#include "file_layouts/result_tables.h"

namespace csvprep {

namespace {

namespace memberships_csv = file_layouts::memberships_csv;
namespace clusters_csv = file_layouts::clusters_csv;

// A row the CSV reader counts as blank: one field of blanks and tabs only.
bool isBlank(std::string_view field) { return field.find_first_not_of(" \t") == field.npos; }

ConversionError placed(const file_layouts::TableError& error) {
  return ConversionError(error.line(), error.column(), error.what());
}

// Counts the rows the conversion counts as cases and header (every row but
// blank lines at the end) and digests each as the conversion does: a blank
// line between rows is a row of one empty field.
class RowDigester final : public CsvFieldSink {
 public:
  void field(int, int column, std::string_view text) override {
    if (column == 1) {
      digest_.clear();
      firstField_.assign(text);
      return;
    }
    if (column == 2) digest_.addField(firstField_);
    digest_.addField(text);
  }
  void rowEnd(int line, int fieldCount) override {
    const bool blank = fieldCount == 1 && isBlank(firstField_);
    if (fieldCount == 1) digest_.addField(blank ? std::string_view() : firstField_);
    rows_.push_back({line, digest_.value()});
    if (!blank) rowsToLastFilled_ = rows_.size();
  }
  // The header and case rows, blank lines at the end left out.
  std::size_t rows() const { return rowsToLastFilled_; }
  int line(std::size_t row) const { return rows_[row].line; }
  std::uint64_t digest(std::size_t row) const { return rows_[row].digest; }

 private:
  struct Row {
    int line;
    std::uint64_t digest;
  };
  file_layouts::RowDigest digest_;
  std::string firstField_;
  std::vector<Row> rows_;
  std::size_t rowsToLastFilled_ = 0;
};

// The first case row that is not the row converted as that case.
void checkRows(const RowDigester& rows, const CaseIds& caseIds) {
  for (std::size_t c = 0; c < caseIds.caseCount(); ++c) {
    if (rows.digest(c + 1) != caseIds.rowDigests[c]) {
      throw ConversionError(rows.line(c + 1), 0,
                            "this row is not the row csvprep converted as case " +
                                std::to_string(c + 1) + " (" +
                                std::string(file_layouts::case_ids_csv::kFileName) +
                                " holds its digest): join the CSV file that was converted for "
                                "that analysis, unsorted and unedited");
    }
  }
}

using file_layouts::csvField;

// The fields appended to row r (0 the header).
void appendFields(std::string& joined, std::size_t row, char separator,
                  const MembershipTable& memberships) {
  for (std::size_t column = 0; column < memberships.clusterCounts.size(); ++column) {
    joined += separator;
    if (row == 0) {
      const int count = memberships.clusterCounts[column];
      joined += csvField(clusters_csv::joinedColumn(memberships_csv::clusterCountColumn(count)),
                         separator);
    } else if (const int cluster = memberships.clusterOf(row - 1, column); cluster > 0) {
      joined += csvField(std::to_string(cluster), separator);
    }
  }
}

}  // namespace

MembershipTable readMembershipTable(std::string_view text) {
  try {
    return memberships_csv::readTable(text);
  } catch (const file_layouts::TableError& error) {
    throw placed(error);
  }
}

CaseIds readCaseIds(std::string_view text) {
  try {
    return file_layouts::case_ids_csv::readTable(text);
  } catch (const file_layouts::TableError& error) {
    throw placed(error);
  }
}

void checkMembershipsOfRun(const MembershipTable& memberships,
                           const file_layouts::korveld_out::RunSummary& run,
                           const CaseIds* caseIds) {
  namespace korveld_out = file_layouts::korveld_out;
  if (!korveld_out::membershipsBelongToRun(memberships.clusterCounts, memberships.caseCount(),
                                           run)) {
    throw ConversionError(0, 0,
                          std::string(korveld_out::kOtherRunMemberships) +
                              ": run korveld again in its folder, then join");
  }
  if (caseIds == nullptr) return;
  const std::string caseIdsFile = file_layouts::case_ids_csv::kFileName;
  if (caseIds->caseCount() != memberships.caseCount()) {
    throw ConversionError(0, 0,
                          "has " + std::to_string(memberships.caseCount()) + " cases, but " +
                              caseIdsFile + " " + std::to_string(caseIds->caseCount()) +
                              ": convert the CSV file again and run tessam and korveld");
  }
  if (!memberships.hasIdColumn) return;
  for (std::size_t c = 0; c < caseIds->caseCount(); ++c) {
    if (memberships.ids[c] != caseIds->ids[c]) {
      throw ConversionError(0, 0,
                            "the id of case " + std::to_string(c + 1) + " is not the one " +
                                caseIdsFile +
                                " gives: convert the CSV file again and run tessam and korveld");
    }
  }
}

std::string joinMemberships(std::string_view userText, char separator,
                            const MembershipTable& memberships, const CaseIds* caseIds) {
  // The reader refuses what is no CSV, with the place, and tells which rows
  // the conversion counted as cases.
  RowDigester counter;
  readCsv(textSource(userText), separator, counter);
  const std::size_t readRows = counter.rows();
  if (readRows == 0) throw ConversionError(0, 0, "has no header row");
  const std::size_t caseRows = readRows - 1;
  if (caseRows != memberships.caseCount()) {
    throw ConversionError(0, 0,
                          "has " + std::to_string(caseRows) + " rows of cases, but " +
                              memberships_csv::kFileName + " has " +
                              std::to_string(memberships.caseCount()) +
                              " cases: join the CSV file that csvprep converted for that analysis");
  }
  if (caseIds != nullptr && caseIds->caseCount() == caseRows) checkRows(counter, *caseIds);

  // The reader has taken the text, so every quote in it opens or closes a
  // quoted field or is one of a doubled pair: counting them tells whether a
  // line end is inside a field or ends a row. Blank lines after the last
  // row are copied as they are.
  std::string joined;
  joined.reserve(userText.size() + memberships.clusters.size() * 3 +
                 memberships.clusterCounts.size() * 16);
  bool quoted = false;
  std::size_t row = 0;
  std::size_t rowStart = 0;
  for (std::size_t i = 0; i < userText.size(); ++i) {
    const char c = userText[i];
    if (c == '"') quoted = !quoted;
    if (quoted || (c != '\n' && c != '\r')) continue;
    joined += userText.substr(rowStart, i - rowStart);
    if (row < readRows) appendFields(joined, row, separator, memberships);
    ++row;
    const std::size_t endLength =
        c == '\r' && i + 1 < userText.size() && userText[i + 1] == '\n' ? 2 : 1;
    joined += userText.substr(i, endLength);
    i += endLength - 1;
    rowStart = i + 1;
  }
  // A last row without a line end keeps none.
  if (rowStart < userText.size()) {
    joined += userText.substr(rowStart);
    if (row < readRows) appendFields(joined, row, separator, memberships);
  }
  return joined;
}

}  // namespace csvprep
