// The fixed formats of the counting report. Rows longer than a format's
// items continue on further records by the record layer's reversion, which
// keeps each code below its label for up to 50 variables.
#include "counting_report.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "units.h"

namespace tessam {

using recordio::FormatSpec;
using recordio::OutputItem;

void writeOpeningRecord(recordio::UnitTable& units) {
  static const FormatSpec opening =
      FormatSpec::compile("(1X,'DATA EXPECTED ON FILE tessam.dat, MISSING',' DATA CODED -1')");
  units.write(kReportUnit, opening, {});
}

void writeReportHead(recordio::UnitTable& units, std::span<const ItemLabel> labels) {
  static const FormatSpec banner = FormatSpec::compile("('1',132('*'))");
  static const FormatSpec title =
      FormatSpec::compile("('0',50X,'RESPONSE PATTERN COUNTING PROCEDURE')");
  static const FormatSpec itemHeading = FormatSpec::compile("('0',45X,'ITEMS ANALYZED ARE:',/)");
  static const FormatSpec labelRow = FormatSpec::compile("(1X,54X,A1,50(1X,A1))");

  units.write(kReportUnit, banner, {});
  units.write(kReportUnit, title, {});
  units.write(kReportUnit, itemHeading, {});

  std::vector<OutputItem> characters;
  characters.reserve(labels.size());
  for (std::size_t k = 0; k < kLabelLength; ++k) {
    characters.clear();
    for (const ItemLabel& label : labels) characters.emplace_back(std::string_view(&label[k], 1));
    units.write(kReportUnit, labelRow, characters);
  }
}

void writePatternReportRecord(recordio::UnitTable& units, const KeptPattern& pattern) {
  static const FormatSpec patternRecord = FormatSpec::compile(
      "('0','RESPONSE PATTERN',I6,'(NUMBER OF ','RESPONDENTS=',I6,'):',50I2)");
  std::vector<OutputItem> items;
  items.reserve(pattern.codes.size() + 2);
  items.emplace_back(pattern.number);
  items.emplace_back(pattern.count);
  for (std::int32_t code : pattern.codes) items.emplace_back(code);
  units.write(kReportUnit, patternRecord, items);
}

void writeReportTail(recordio::UnitTable& units, std::int32_t minimumCount,
                     std::span<const std::int32_t> rankedCounts, std::int64_t respondentTotal) {
  static const FormatSpec frequencyHeading = FormatSpec::compile(
      "(10X,'ABSOLUTE FREQUENCIES OF RESPONSE PATTERNS',/,10X,'(PATTERNS .LT. ',I4,' IGNORED):')");
  static const FormatSpec countRows = FormatSpec::compile("(1X,50I6)");
  static const FormatSpec totalRecord = FormatSpec::compile("(1X,'NR OF RESPONDENTS = ',I7)");
  static const FormatSpec closing = FormatSpec::compile(
      "(1X,'NR OF SUBJECTS AND RESPONSE PATTERNS WRITTEN ','TO FILE patterns.txt',/,"
      "' PATTERN NUMBERS ON FILE patnums.txt')");

  units.write(kReportUnit, frequencyHeading, {minimumCount});

  std::vector<OutputItem> counts(rankedCounts.begin(), rankedCounts.end());
  units.write(kReportUnit, countRows, counts);

  // A total beyond 32 bits only happens with huge weights; it is shown as
  // the field's asterisks either way, so it is held at the 32-bit limit.
  const auto total = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(respondentTotal, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
  units.write(kReportUnit, totalRecord, {total});
  units.write(kReportUnit, closing, {});
}

}  // namespace tessam
