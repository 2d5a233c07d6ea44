// Writing the rows of the tables field by field.
#include "korveld/result_tables_text.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "file_layouts/korveld_out.h"
#include "file_layouts/result_tables.h"
#include "file_layouts/table_rows.h"
#include "korveld/cluster_count_summaries.h"
#include "korveld/cluster_profiles.h"
#include "recordio/fixed_decimal.h"

namespace korveld {

namespace {

using file_layouts::result_csv::kLineEnd;
using file_layouts::result_csv::kSeparator;

// The shortest text that reads back as the same binary64 value; nothing for
// an infinity or NaN, which no spreadsheet reads as a number.
std::string decimalText(double value) {
  // The empty text leaves the field blank between its separators.
  if (!std::isfinite(value)) return {};
  char text[32];
  // With no format argument, to_chars gives the shortest round-trip form. A binary64 needs at most
  // 24 characters that way, so the 32-character buffer never overflows.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

void endRow(std::string& text) { text += kLineEnd; }

// A whole number without the temporary string of std::to_string: the
// silhouettes are one row per case and cluster count.
void addNumber(std::string& text, std::int64_t value) {
  // The longest int64 text, with its sign, is 20 characters, so 24 suffices.
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The separator goes before the field, so the first field of a row is appended directly, without
// addField.
void addField(std::string& text, std::string_view field) {
  text += kSeparator;
  text += field;
}

std::string headerOf(std::span<const std::string_view> columns) {
  std::string header = file_layouts::result_csv::headerLine(columns);
  endRow(header);
  return header;
}

}  // namespace

std::string membershipsTableText(const RunResults& results,
                                 std::span<const std::int32_t> patternOfCase, int patternCount,
                                 std::span<const std::string> ids) {
  namespace layout = file_layouts::memberships_csv;
  // The case and id columns come first, then one column per best solution, in the order of
  // results.best.
  std::string text(layout::kCaseColumn);
  addField(text, layout::kIdColumn);
  for (const BestSolution& best : results.best) {
    addField(text, layout::clusterCountColumn(best.clusterCount));
  }
  endRow(text);
  // Case numbers are the 1-based positions in patternOfCase. ids must have at least as many
  // entries, since it is indexed by the same position.
  for (std::size_t c = 0; c < patternOfCase.size(); ++c) {
    text += std::to_string(c + 1);
    addField(text, file_layouts::csvField(ids[c]));
    const std::int32_t pattern = patternOfCase[c];
    // A pattern number outside 1..patternCount leaves every cluster field of that case blank.
    // Otherwise best.cluster is indexed by the 1-based pattern number.
    const bool kept = pattern >= 1 && pattern <= patternCount;
    for (const BestSolution& best : results.best) {
      addField(text, kept ? std::to_string(best.cluster[static_cast<std::size_t>(pattern)]) : "");
    }
    endRow(text);
  }
  return text;
}

std::string solutionsTableText(const RunResults& results) {
  namespace layout = file_layouts::solutions_csv;
  std::string text = headerOf(layout::kColumns);
  for (const RepetitionResult& row : results.repetitions) {
    text += std::to_string(row.clusterCount);
    addField(text, std::to_string(row.repetition));
    // The running homogeneity is rounded to the report's decimals, and a nullopt from
    // fixedDecimalText gives a blank field. The exact homogeneity follows in shortest form, blank
    // where it was not computed.
    addField(text, recordio::fixedDecimalText(row.homogeneity,
                                              file_layouts::korveld_out::kHomogeneityDecimals)
                       .value_or(""));
    addField(text, row.exactHomogeneity ? decimalText(*row.exactHomogeneity) : "");
    addField(text, row.sameAsBest ? "1" : "0");
    addField(text, row.best ? "1" : "0");
    addField(text, layout::casesPerClusterField(row.casesPerCluster));
    endRow(text);
  }
  return text;
}

std::string profilesTableText(const RunResults& results, const PatternTable& patterns) {
  namespace layout = file_layouts::profiles_csv;
  std::string text = headerOf(layout::kColumns);
  for (const ProfileCell& cell : clusterProfiles(results, patterns)) {
    text += std::to_string(cell.clusterCount);
    addField(text, std::to_string(cell.cluster));
    addField(text, std::to_string(cell.item));
    addField(text, std::to_string(cell.cases));
    addField(text, std::to_string(cell.casesAnswered));
    const std::optional<double> percent = cell.percentCode1();
    // Blank where percentCode1 gives no value.
    addField(text, percent ? decimalText(*percent) : "");
    endRow(text);
  }
  return text;
}

std::string silhouettesTableText(const RunResults& results,
                                 std::span<const Silhouettes> silhouettes,
                                 std::span<const std::int32_t> patternOfCase) {
  std::string text = headerOf(file_layouts::silhouettes_csv::kColumns);
  // The loop stops at the shorter list, and silhouettes[j] belongs to results.best[j] by position.
  for (std::size_t j = 0; j < results.best.size() && j < silhouettes.size(); ++j) {
    const BestSolution& best = results.best[j];
    for (const CaseSilhouette& row : caseSilhouettes(silhouettes[j], best.cluster, patternOfCase)) {
      addNumber(text, row.caseNumber);
      // These fields are appended directly, so each separator is written by hand. A neighbour of 0
      // or less leaves its field empty, and the width then comes through addField.
      text += kSeparator;
      addNumber(text, best.clusterCount);
      text += kSeparator;
      addNumber(text, row.cluster);
      text += kSeparator;
      if (row.neighbour > 0) addNumber(text, row.neighbour);
      addField(text, decimalText(row.width));
      endRow(text);
    }
  }
  return text;
}

std::string clusterCountsTableText(const RunResults& results,
                                   std::span<const Silhouettes> silhouettes) {
  std::string text = headerOf(file_layouts::cluster_counts_csv::kColumns);
  // There is one row per cluster-count summary. A summary's missing mean silhouette or smallest
  // cluster leaves its field blank.
  for (const ClusterCountSummary& row : clusterCountSummaries(results, silhouettes)) {
    addNumber(text, row.clusterCount);
    addField(text, recordio::fixedDecimalText(row.lowestHomogeneity,
                                              file_layouts::korveld_out::kHomogeneityDecimals)
                       .value_or(""));
    addField(text, row.exactHomogeneity ? decimalText(*row.exactHomogeneity) : "");
    addField(text, std::to_string(row.reachedBest));
    addField(text, std::to_string(row.repetitions));
    addField(text, row.meanSilhouette ? decimalText(*row.meanSilhouette) : "");
    addField(text, row.smallestCluster ? std::to_string(*row.smallestCluster) : "");
    endRow(text);
  }
  return text;
}

}  // namespace korveld
