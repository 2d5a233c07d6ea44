// The join in three steps: memberships.csv checked field by field, the
// user's text checked by the CSV reader the conversion uses (so that both
// count the same rows), then cut into its rows as written and each row
// given its fields.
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

// One row of the text as written: its bytes and the line end after them
// (empty for a last row without one).
struct WrittenRow {
  std::string_view bytes;
  std::string_view lineEnd;
};

// The rows of a text the CSV reader has taken: a line end outside quotes
// ends a row. In such a text every quote opens or closes a quoted field or
// is one of a doubled pair, so counting them tells whether a line end is
// inside a field.
std::vector<WrittenRow> writtenRows(std::string_view text) {
  std::vector<WrittenRow> rows;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted || (c != '\n' && c != '\r')) continue;
    const std::size_t endLength = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    rows.push_back({text.substr(start, i - start), text.substr(i, endLength)});
    i += endLength - 1;
    start = i + 1;
  }
  if (start < text.size()) rows.push_back({text.substr(start), {}});
  return rows;
}

}  // namespace

MembershipTable readMembershipTable(std::string_view text) {
  const std::vector<CsvRow> rows = readCsv(text, file_layouts::result_csv::kSeparator);
  if (rows.empty()) {
    throw ConversionError(0, 0,
                          "is empty: korveld fills it at the end of a run in its folder; run "
                          "korveld there first");
  }
  const std::vector<std::string>& header = rows[0].fields;
  if (header[0] != memberships_csv::kCaseColumn) {
    throw ConversionError(rows[0].line, 1,
                          "the header must start with \"" +
                              std::string(memberships_csv::kCaseColumn) +
                              "\", as korveld writes it");
  }
  MembershipTable table;
  const std::string_view prefix = memberships_csv::kClusterCountPrefix;
  for (std::size_t f = 1; f < header.size(); ++f) {
    const std::string_view name = header[f];
    const auto count =
        name.starts_with(prefix) ? wholeNumber(name.substr(prefix.size())) : std::nullopt;
    if (!count || *count < 1 || *count > kMaxClusterCount) {
      throw ConversionError(
          rows[0].line, static_cast<int>(f + 1),
          "\"" + std::string(name) + "\" is no cluster count column (k2, k3, ...)");
    }
    table.clusterCounts.push_back(*count);
  }
  if (table.clusterCounts.empty()) {
    throw ConversionError(rows[0].line, 0,
                          "holds no cluster count: the korveld run that wrote it ran no "
                          "repetition (NMAX 0)");
  }
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    if (row.fields.size() != header.size()) {
      throw ConversionError(row.line, 0,
                            "the row has " + std::to_string(row.fields.size()) +
                                " fields, the header " + std::to_string(header.size()));
    }
    if (wholeNumber(row.fields[0]) != static_cast<int>(r)) {
      throw ConversionError(row.line, 1, "case " + std::to_string(r) + " expected here");
    }
    std::vector<std::uint8_t> clusters;
    for (std::size_t f = 1; f < row.fields.size(); ++f) {
      const std::string& field = row.fields[f];
      const auto cluster = wholeNumber(field);
      const int count = table.clusterCounts[f - 1];
      if (!field.empty() && (!cluster || *cluster < 1 || *cluster > count)) {
        throw ConversionError(row.line, static_cast<int>(f + 1),
                              "\"" + field + "\" is no cluster of " + std::to_string(count) +
                                  " (1 to " + std::to_string(count) + ", or empty)");
      }
      clusters.push_back(static_cast<std::uint8_t>(field.empty() ? 0 : *cluster));
    }
    table.clusterOfCase.push_back(std::move(clusters));
  }
  return table;
}

std::string joinMemberships(std::string_view userText, char separator,
                            const MembershipTable& memberships) {
  // The reader refuses what is no CSV, with the place, and tells which rows
  // the conversion counted as cases.
  const std::size_t readRows = readCsv(userText, separator).size();
  if (readRows == 0) throw ConversionError(0, 0, "has no header row");
  const std::size_t caseRows = readRows - 1;
  if (caseRows != memberships.caseCount()) {
    throw ConversionError(0, 0,
                          "has " + std::to_string(caseRows) + " rows of cases, but " +
                              memberships_csv::kFileName + " has " +
                              std::to_string(memberships.caseCount()) +
                              " cases: join the CSV file that csvprep converted for that analysis");
  }

  std::string joined;
  joined.reserve(userText.size() + memberships.caseCount() * memberships.clusterCounts.size() * 3);
  const std::vector<WrittenRow> rows = writtenRows(userText);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    joined += rows[r].bytes;
    // Blank lines after the last row are copied as they are.
    if (r < readRows) {
      for (std::size_t column = 0; column < memberships.clusterCounts.size(); ++column) {
        joined += separator;
        if (r == 0) {
          const int count = memberships.clusterCounts[column];
          joined += csvField(clusters_csv::joinedColumn(memberships_csv::clusterCountColumn(count)),
                             separator);
        } else if (const int cluster = memberships.clusterOfCase[r - 1][column]; cluster > 0) {
          joined += csvField(std::to_string(cluster), separator);
        }
      }
    }
    joined += rows[r].lineEnd;
  }
  return joined;
}

}  // namespace csvprep
