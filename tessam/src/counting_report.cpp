// The fixed formats of the counting report. Rows longer than a format's
// items continue on further records by the record layer's reversion, which
// keeps each code below its label for up to 50 variables.
#include "counting_report.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "recordio/format_spec.h"
#include "units.h"

namespace tessam {

using recordio::FormatSpec;
using recordio::OutputItem;

struct CountingReport::Formats {
  FormatSpec banner = FormatSpec::compile("('1',132('*'))");
  FormatSpec title = FormatSpec::compile("('0',50X,'RESPONSE PATTERN COUNTING PROCEDURE')");
  FormatSpec itemHeading = FormatSpec::compile("('0',45X,'ITEMS ANALYZED ARE:',/)");
  FormatSpec labelRow = FormatSpec::compile("(1X,54X,A1,50(1X,A1))");
  FormatSpec patternRecord =
      FormatSpec::compile("('0','RESPONSE PATTERN',I6,'(NUMBER OF ','RESPONDENTS=',I6,'):',50I2)");
  FormatSpec frequencyHeading = FormatSpec::compile(
      "(10X,'ABSOLUTE FREQUENCIES OF RESPONSE PATTERNS',/,10X,'(PATTERNS .LT. ',I4,' IGNORED):')");
  FormatSpec countRows = FormatSpec::compile("(1X,50I6)");
  FormatSpec totalRecord = FormatSpec::compile("(1X,'NR OF RESPONDENTS = ',I7)");
  FormatSpec closing = FormatSpec::compile(
      "(1X,'NR OF SUBJECTS AND RESPONSE PATTERNS WRITTEN ','TO FILE patterns.txt',/,"
      "' PATTERN NUMBERS ON FILE patnums.txt')");
};

void CountingReport::writeOpeningRecord(recordio::UnitTable& units) {
  static const FormatSpec opening =
      FormatSpec::compile("(1X,'DATA EXPECTED ON FILE tessam.dat, MISSING',' DATA CODED -1')");
  units.write(kReportUnit, opening, {});
}

CountingReport::CountingReport(recordio::UnitTable& units, const CountingParameters& parameters)
    : units_(units), parameters_(parameters), formats_(std::make_unique<const Formats>()) {}

CountingReport::~CountingReport() = default;

void CountingReport::head(std::span<const ItemLabel> labels) {
  if (parameters_.abridged()) return;
  units_.write(kReportUnit, formats_->banner, {});
  units_.write(kReportUnit, formats_->title, {});
  units_.write(kReportUnit, formats_->itemHeading, {});

  std::vector<OutputItem> characters;
  characters.reserve(labels.size());
  for (std::size_t k = 0; k < kLabelLength; ++k) {
    characters.clear();
    for (const ItemLabel& label : labels) characters.emplace_back(std::string_view(&label[k], 1));
    units_.write(kReportUnit, formats_->labelRow, characters);
  }
}

void CountingReport::patternRecord(const KeptPattern& pattern) {
  if (parameters_.abridged()) return;
  std::vector<OutputItem> items;
  items.reserve(pattern.codes.size() + 2);
  items.emplace_back(pattern.number);
  items.emplace_back(pattern.count);
  for (std::int32_t code : pattern.codes) items.emplace_back(code);
  units_.write(kReportUnit, formats_->patternRecord, items);
}

void CountingReport::tail(std::span<const std::int32_t> rankedCounts,
                          std::int64_t respondentTotal) {
  units_.write(kReportUnit, formats_->frequencyHeading, {parameters_.minimumCount});

  std::vector<OutputItem> counts(rankedCounts.begin(), rankedCounts.end());
  units_.write(kReportUnit, formats_->countRows, counts);

  // A total beyond 32 bits only happens with huge weights; it is shown as
  // the field's asterisks either way, so it is held at the 32-bit limit.
  const auto total = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(respondentTotal, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
  units_.write(kReportUnit, formats_->totalRecord, {total});
  units_.write(kReportUnit, formats_->closing, {});
}

}  // namespace tessam
