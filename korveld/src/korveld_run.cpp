// The entry steps of a run: units, parameters, patterns, limits, driver.
#include "korveld_run.h"

#include <array>
#include <vector>

#include "korveld/clustering_driver.h"
#include "korveld/membership_file.h"
#include "korveld/pattern_table.h"
#include "korveld/run_parameters.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "report_writer.h"
#include "units.h"

namespace korveld {

namespace {

using recordio::FormatSpec;
using recordio::InputItem;

RunParameters readParameterLine(recordio::UnitTable& units) {
  static const FormatSpec lineFormat = FormatSpec::compile("(I3,1X,I5,4(1X,I2),3(1X,I1),1X,I2)");
  RunParameters p;
  units.read(kParameterUnit, lineFormat,
             {p.L, p.MAPN, p.NC1, p.NC2, p.NCS, p.NMAX, p.IDIST, p.KURZ, p.IFIX, p.START});
  return p;
}

std::int32_t readPatternCount(recordio::UnitTable& units) {
  static const FormatSpec countFormat = FormatSpec::compile("(I5)");
  std::int32_t m = 0;
  units.rewind(kPatternTotalUnit);
  units.read(kPatternTotalUnit, countFormat, {m});
  return m;
}

std::string readRecordFormat(recordio::UnitTable& units) {
  static const FormatSpec textFormat = FormatSpec::compile("(A80)");
  std::array<char, 80> text;
  text.fill(' ');
  units.read(kParameterUnit, textFormat, {InputItem(std::span<char>(text))});
  return std::string(text.begin(), text.end());
}

// Reads the M patterns with the user's record format, recoding each and
// writing its listing record before the next is read.
PatternTable readPatterns(recordio::UnitTable& units, const RunParameters& p, std::int32_t m,
                          ReportWriter& report) {
  const int variables = p.L > 0 ? p.L : 0;
  PatternTable patterns(p.L, m);
  std::int32_t caseCount = 0;
  std::vector<std::int32_t> codes(static_cast<std::size_t>(variables), 0);
  std::vector<InputItem> items;
  items.reserve(codes.size() + 1);
  items.emplace_back(caseCount);
  for (std::int32_t& code : codes) items.emplace_back(code);

  recordio::RuntimeFormat recordFormat({"korveld.in", 2, "the format of the patterns.txt records"});
  units.rewind(kPatternUnit);
  for (std::int32_t i = 1; i <= m; ++i) {
    // Every READ compiles the text anew (kept while it is unchanged), so a
    // bad format stops the run at the first pattern.
    units.read(kPatternUnit, recordFormat.compiled(p.recordFormat), items);
    recodePattern(caseCount, codes);
    report.listingRecord(i, caseCount, codes);
    patterns.append(caseCount, codes);
  }
  return patterns;
}

class ReportAndFileOutput : public DriverOutput {
 public:
  ReportAndFileOutput(recordio::UnitTable& units, ReportWriter& report, const RunParameters& p,
                      const PatternTable& patterns)
      : units_(units), report_(report), parameters_(p), patterns_(patterns) {}

  void solutionReport(std::int32_t clusterCount, std::int32_t repetition,
                      const Partition& partition) override {
    report_.solutionReport(clusterCount, repetition, partition, patterns_);
  }
  void membershipFile(const Partition& partition) override {
    writeMembershipFile(units_, kPatternNumberUnit, kMembershipUnit, parameters_.MAPN,
                        patterns_.patternCount(), partition);
  }
  void homogeneityTable(std::int32_t clusterCount, std::span<const float> homogeneities) override {
    report_.homogeneityTable(clusterCount, homogeneities);
  }
  void closingMessage() override { report_.closingMessage(); }

 private:
  recordio::UnitTable& units_;
  ReportWriter& report_;
  const RunParameters& parameters_;
  const PatternTable& patterns_;
};

}  // namespace

void runKorveld(recordio::UnitTable& units, int threads) {
  units.connect(kRunFiles);

  RunParameters parameters = readParameterLine(units);
  const std::int32_t m = readPatternCount(units);
  ReportWriter report(units, parameters);
  report.parameterEcho(m);

  // Stop before any table is filled when the run would not fit them.
  const std::string violation = runLimitViolation(parameters, m);
  if (!violation.empty()) {
    throw recordio::RecordError(recordio::errors::kRunOutsideLimits, violation);
  }

  parameters.recordFormat = readRecordFormat(units);
  const PatternTable patterns = readPatterns(units, parameters, m, report);

  ReportAndFileOutput output(units, report, parameters, patterns);
  runClustering(parameters, patterns, output, threads);
  // Flushed to disk once, at the end, rather than at every new solution.
  units.commitReplacements({kMembershipUnit});
}

}  // namespace korveld
