// The join in three steps: memberships.csv checked field by field as the
// CSV reader hands the fields on, the user's rows counted by the same reader
// the conversion uses (so that both count the same rows), then the user's
// text copied with each row's fields added before its line end. Nothing is
// held per field or row beyond a byte per membership.
#include "membership_join.h"

#include <charconv>
#include <optional>

#include "conversion_error.h"
#include "csv_table.h"
#include "file_layouts/result_tables.h"

namespace csvprep {

namespace {

namespace memberships_csv = file_layouts::memberships_csv;
namespace clusters_csv = file_layouts::clusters_csv;

// A cluster count has two digits in korveld.in.
constexpr int kMaxClusterCount = 99;

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// A row the CSV reader counts as blank: one field of blanks and tabs only.
bool isBlank(std::string_view field) { return field.find_first_not_of(" \t") == field.npos; }

// Checks memberships.csv field by field. A row's first field is checked
// once the row is known not to be a blank line: blank lines at the end are
// no rows, as for every CSV file csvprep reads.
class MembershipChecker final : public CsvFieldSink {
 public:
  void field(int line, int column, std::string_view text) override {
    if (column == 1) {
      firstField_.assign(text);
      return;
    }
    if (column == 2) startRow(line);
    if (line_ == headerLine_) {
      headerField(line, column, text);
    } else {
      membershipField(line, column, text);
    }
  }

  void rowEnd(int line, int fieldCount) override {
    if (fieldCount == 1) {
      if (isBlank(firstField_)) {
        if (!blankLine_) blankLine_ = line;
        return;
      }
      startRow(line);
    }
    if (line_ == headerLine_) {
      if (table_.clusterCounts.empty()) {
        throw ConversionError(line, 0,
                              "holds no cluster count: the korveld run that wrote it ran no "
                              "repetition (NMAX 0)");
      }
      return;
    }
    if (static_cast<std::size_t>(fieldCount) != table_.clusterCounts.size() + 1) {
      throw ConversionError(line, 0,
                            "the row has " + std::to_string(fieldCount) + " fields, the header " +
                                std::to_string(table_.clusterCounts.size() + 1));
    }
  }

  MembershipTable table() && {
    if (headerLine_ == 0) {
      throw ConversionError(0, 0,
                            "is empty: korveld fills it at the end of a run in its folder; run "
                            "korveld there first");
    }
    return std::move(table_);
  }

 private:
  // The row of line is not a blank line: a blank line before it was one
  // between rows, and its first field is checked now.
  void startRow(int line) {
    if (blankLine_) {
      throw ConversionError(*blankLine_, 0, "a blank line between rows; korveld writes none");
    }
    line_ = line;
    if (headerLine_ == 0) {
      headerLine_ = line;
      if (firstField_ != memberships_csv::kCaseColumn) {
        throw ConversionError(line, 1,
                              "the header must start with \"" +
                                  std::string(memberships_csv::kCaseColumn) +
                                  "\", as korveld writes it");
      }
      return;
    }
    ++cases_;
    if (wholeNumber(firstField_) != cases_) {
      throw ConversionError(line, 1, "case " + std::to_string(cases_) + " expected here");
    }
  }

  void headerField(int line, int column, std::string_view name) {
    const std::string_view prefix = memberships_csv::kClusterCountPrefix;
    const auto count =
        name.starts_with(prefix) ? wholeNumber(name.substr(prefix.size())) : std::nullopt;
    if (!count || *count < 1 || *count > kMaxClusterCount) {
      throw ConversionError(
          line, column, "\"" + std::string(name) + "\" is no cluster count column (k2, k3, ...)");
    }
    table_.clusterCounts.push_back(*count);
  }

  void membershipField(int line, int column, std::string_view text) {
    const auto columnIndex = static_cast<std::size_t>(column - 2);
    if (columnIndex >= table_.clusterCounts.size()) {
      throw ConversionError(line, column,
                            "the row has more fields than the header's " +
                                std::to_string(table_.clusterCounts.size() + 1));
    }
    const int count = table_.clusterCounts[columnIndex];
    const auto cluster = wholeNumber(text);
    if (!text.empty() && (!cluster || *cluster < 1 || *cluster > count)) {
      throw ConversionError(line, column,
                            "\"" + std::string(text) + "\" is no cluster of " +
                                std::to_string(count) + " (1 to " + std::to_string(count) +
                                ", or empty)");
    }
    table_.clusters.push_back(static_cast<std::uint8_t>(text.empty() ? 0 : *cluster));
  }

  MembershipTable table_;
  std::string firstField_;
  int headerLine_ = 0;  // 0 until the header has come
  int line_ = 0;        // of the row being read
  int cases_ = 0;
  std::optional<int> blankLine_;
};

// Counts the rows the conversion counts as cases and header: every row but
// blank lines at the end.
class RowCounter final : public CsvFieldSink {
 public:
  void field(int, int column, std::string_view text) override {
    if (column == 1) firstFieldBlank_ = isBlank(text);
  }
  void rowEnd(int, int fieldCount) override {
    ++rows_;
    if (fieldCount > 1 || !firstFieldBlank_) rowsToLastFilled_ = rows_;
  }
  std::size_t rows() const { return rowsToLastFilled_; }

 private:
  bool firstFieldBlank_ = false;
  std::size_t rows_ = 0;
  std::size_t rowsToLastFilled_ = 0;
};

// A field as CSV writes it: in quotes, each quote doubled, where it holds
// the separator, a quote or a line end.
std::string csvField(std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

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
  MembershipChecker checker;
  readCsv(textSource(text), file_layouts::result_csv::kSeparator, checker);
  return std::move(checker).table();
}

std::string joinMemberships(std::string_view userText, char separator,
                            const MembershipTable& memberships) {
  // The reader refuses what is no CSV, with the place, and tells which rows
  // the conversion counted as cases.
  RowCounter counter;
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
