// Writing the report records of korveld.out with their fixed formats.
#include "report_writer.h"

#include <algorithm>

#include "file_layouts/korveld_out.h"
#include "recordio/format_spec.h"
#include "units.h"
#include "wrapping_arithmetic.h"

namespace korveld {

using recordio::FormatSpec;
using recordio::OutputItem;
namespace layout = file_layouts::korveld_out;

// Defined only here; the header forward-declares it. The writer keeps it as a const object behind
// a unique_ptr. Every FormatSpec is compiled in the constructor's make_unique call and then serves
// every later record of its kind.
struct ReportWriter::Formats {
  FormatSpec echo = FormatSpec::compile(layout::kEchoFormat);
  FormatSpec pairwiseNote = FormatSpec::compile(layout::kMissingAnswersNoteFormat);
  FormatSpec homogeneityHeading = FormatSpec::compile(layout::kHomogeneityHeadingFormat);
  FormatSpec listing = FormatSpec::compile(layout::kListingFormat);
  FormatSpec homogeneityRow = FormatSpec::compile(layout::kHomogeneityRowFormat);
  FormatSpec closing = FormatSpec::compile(layout::kClosingFormat);
  FormatSpec reportHeading = FormatSpec::compile(layout::kSolutionHeadingFormat);
  FormatSpec clusterHeading = FormatSpec::compile(layout::kClusterHeadingFormat);
  FormatSpec columnHeading = FormatSpec::compile(layout::kColumnTitlesFormat);
  FormatSpec emptyRecord = FormatSpec::compile(layout::kEmptyRecordFormat);
  FormatSpec member = FormatSpec::compile(layout::kMemberFormat);
  FormatSpec variableNumbers = FormatSpec::compile(layout::kVariableNumbersFormat);
  FormatSpec percentages = FormatSpec::compile(layout::kPercentagesFormat);
  FormatSpec caseTotal = FormatSpec::compile(layout::kCaseTotalFormat);
  FormatSpec patternTotal = FormatSpec::compile(layout::kPatternTotalFormat);
};

namespace {

// An item no case of the cluster answered: F4.0 has no room for this value,
// so its field is filled with asterisks, as for any value too wide.
constexpr float kNoCaseAnswered = 1.0e4f;

// A count for an I field: one beyond the 32-bit range shows as asterisks.
std::int32_t fieldValue(std::int64_t count) {
  // A count above 2147483647 is clamped to that value before the cast, so it never wraps. For
  // example, 3000000000 cases are written as 2147483647.
  return static_cast<std::int32_t>(std::min<std::int64_t>(count, 2147483647));
}

}  // namespace

ReportWriter::ReportWriter(recordio::UnitTable& units, const RunParameters& parameters)
    : units_(units), parameters_(parameters), formats_(std::make_unique<const Formats>()) {
  // The listing and member records carry the pattern number and the case count before one code per
  // variable, hence the extra 2. Reserving here spares a reallocation per record.
  items_.reserve(kMaxVariables + 2);
  frequency_.reserve(kMaxVariables);
  answered_.reserve(kMaxVariables);
  ones_.reserve(kMaxVariables);
  members_.reserve(kMaxPatterns);
}

ReportWriter::~ReportWriter() = default;

void ReportWriter::parameterEcho(std::int32_t patternCount) {
  const RunParameters& p = parameters_;
  // The items must follow the field order of kEchoFormat. The pattern count comes from the caller
  // rather than from the parameters.
  units_.write(
      kReportUnit, formats_->echo,
      {p.L, p.MAPN, patternCount, p.NC1, p.NC2, p.NCS, p.NMAX, p.IDIST, p.KURZ, p.IFIX, p.START});
}

void ReportWriter::pairwiseNote(std::int32_t patterns, std::int64_t cases) {
  units_.write(kReportUnit, formats_->pairwiseNote, {patterns, fieldValue(cases)});
}

void ReportWriter::listingRecord(std::int32_t i, std::int32_t caseCount,
                                 std::span<const std::int32_t> codes) {
  // The counter advances even in the abridged report, although nothing is written there.
  patternsRead_ = wrappingAdd(patternsRead_, 1);
  if (parameters_.abridged()) return;
  // Starting from 0, the 51st call writes the heading and resets the counter to 1. The 101st call
  // brings it back to 51, so headings come before records 51, 101, 151, and so on.
  if (patternsRead_ == 51) {
    // Every 50 listing records the listing is broken by the heading the
    // homogeneity tables use, as the reports of earlier runs show it.
    patternsRead_ = 1;
    units_.write(kReportUnit, formats_->homogeneityHeading, {});
  }
  items_.clear();
  // The listing record holds the pattern number, its case count, then the codes in their given
  // order.
  items_.emplace_back(i);
  items_.emplace_back(caseCount);
  for (std::int32_t code : codes) items_.emplace_back(code);
  units_.write(kReportUnit, formats_->listing, items_);
}

void ReportWriter::solutionReport(std::int32_t clusterCount, std::int32_t repetition,
                                  const Partition& partition, const PatternTable& patterns) {
  units_.write(kReportUnit, formats_->reportHeading, {repetition});
  for (std::int32_t k = 1; k <= clusterCount; ++k) clusterBlock(k, partition, patterns);
}

void ReportWriter::clusterBlock(std::int32_t k, const Partition& partition,
                                const PatternTable& patterns) {
  // A negative variable count is treated as 0, so the assign below never gets a negative size.
  const int variables = std::max(patterns.variableCount(), 0);
  // frequency_ is reset for each cluster, because completePercentages adds into it.
  frequency_.assign(static_cast<std::size_t>(variables), 0.0f);
  units_.write(kReportUnit, formats_->clusterHeading, {k, partition.runningDiameter[k]});
  // The column titles appear only in full output, while the empty record is always written.
  if (parameters_.fullOutput()) units_.write(kReportUnit, formats_->columnHeading, {});
  units_.write(kReportUnit, formats_->emptyRecord, {});

  members_.clear();
  // Cluster numbers and pattern numbers are 1-based, so members_ lists the cluster's patterns in
  // ascending order.
  for (int i = 1; i <= patterns.patternCount(); ++i) {
    if (partition.cluster[i] == k) members_.push_back(i);
  }
  // An empty cluster ends after its heading and blank record, with no percentages or totals.
  if (members_.empty()) return;

  std::int32_t caseTotal = 0;
  for (std::int32_t i : members_) {
    const std::int32_t cases = patterns.caseCount(i);
    // The case total is summed even when the abridged report skips the member records.
    caseTotal = wrappingAdd(caseTotal, cases);
    if (!parameters_.abridged()) {
      items_.clear();
      items_.emplace_back(i);
      items_.emplace_back(cases);
      for (int j = 1; j <= variables; ++j) items_.emplace_back(std::int32_t{patterns.code(i, j)});
      units_.write(kReportUnit, formats_->member, items_);
    }
  }
  // With missing answers, each item is divided by its own answered cases. Otherwise every item is
  // divided by the cluster's case total.
  if (patterns.hasMissingAnswers()) {
    answeredPercentages(patterns);
  } else {
    completePercentages(patterns, caseTotal);
  }

  items_.clear();
  for (std::int32_t j = 1; j <= variables; ++j) items_.emplace_back(j);
  units_.write(kReportUnit, formats_->variableNumbers, items_);
  items_.clear();
  for (float f : frequency_) items_.emplace_back(f);
  units_.write(kReportUnit, formats_->percentages, items_);
  units_.write(kReportUnit, formats_->caseTotal, {k, caseTotal});
  units_.write(kReportUnit, formats_->patternTotal,
               {k, static_cast<std::int32_t>(members_.size())});
}

// Each step adds in double but stores back to float, so the running sum is binary32. Example: code
// 1 for 3 cases and code 0 for 2 cases gives 3, then 3 / 5 × 100 = 60.
void ReportWriter::completePercentages(const PatternTable& patterns, std::int32_t caseTotal) {
  // A binary32 running sum over the members, then one division.
  for (std::int32_t i : members_) {
    const std::int32_t cases = patterns.caseCount(i);
    for (std::size_t j = 0; j < frequency_.size(); ++j) {
      frequency_[j] = static_cast<float>(
          static_cast<double>(patterns.code(i, static_cast<int>(j) + 1)) * cases +
          static_cast<double>(frequency_[j]));
    }
  }
  for (float& f : frequency_) {
    f = static_cast<float>(static_cast<double>(f) / caseTotal * 100.0);
  }
}

// Example for one item: code 1 for 4 cases, code 0 for 6 and missing for 5 gives 10 answered and 4
// ones, so 40. If every member is missing, kNoCaseAnswered is stored.
void ReportWriter::answeredPercentages(const PatternTable& patterns) {
  // Whole-number counts of the cases that answered each item and of those
  // that answered 1, then one division in double, rounded once.
  answered_.assign(frequency_.size(), 0);
  ones_.assign(frequency_.size(), 0);
  for (std::int32_t i : members_) {
    const std::int32_t cases = patterns.caseCount(i);
    for (std::size_t j = 0; j < frequency_.size(); ++j) {
      const int code = patterns.code(i, static_cast<int>(j) + 1);
      if (code == kMissingCode) continue;
      answered_[j] += cases;
      if (code == 1) ones_[j] += cases;
    }
  }
  for (std::size_t j = 0; j < frequency_.size(); ++j) {
    frequency_[j] = answered_[j] == 0
                        ? kNoCaseAnswered
                        : static_cast<float>(static_cast<double>(ones_[j]) /
                                             static_cast<double>(answered_[j]) * 100.0);
  }
}

void ReportWriter::homogeneityTable(std::int32_t clusterCount,
                                    std::span<const double> homogeneities) {
  units_.write(kReportUnit, formats_->homogeneityHeading, {});
  std::int32_t r = 0;
  for (double h : homogeneities) {
    // The rows are numbered from 1 in the order of the given homogeneities, each row repeating the
    // cluster count.
    units_.write(kReportUnit, formats_->homogeneityRow, {clusterCount, ++r, h});
  }
}

void ReportWriter::closingMessage() { units_.write(kReportUnit, formats_->closing, {}); }

}  // namespace korveld
