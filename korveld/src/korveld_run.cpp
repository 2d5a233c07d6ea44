// The entry steps of a run: units, parameters, patterns, limits, driver.
#include "korveld/korveld_run.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "korveld/clustering_driver.h"
#include "korveld/input_checks.h"
#include "korveld/membership_file.h"
#include "korveld/pattern_table.h"
#include "korveld/progress.h"
#include "korveld/result_collector.h"
#include "korveld/run_parameters.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "report_writer.h"
#include "result_files.h"
#include "safefiles/regular_file.h"
#include "units.h"

namespace korveld {

namespace {

using recordio::FormatSpec;
using recordio::InputItem;

namespace parameter_file = file_layouts::korveld_in;

RunParameters readParameterLine(recordio::UnitTable& units, recordio::ReadObserver* observer) {
  static const FormatSpec lineFormat = FormatSpec::compile(parameter_file::kParameterFormat);
  RunParameters p;
  std::vector<InputItem> items;
  for (std::int32_t* field : parameterLineFields(p)) items.emplace_back(*field);
  units.read(kParameterUnit, lineFormat, items, observer);
  return p;
}

std::int32_t readPatternCount(recordio::UnitTable& units) {
  static const FormatSpec countFormat =
      FormatSpec::compile(file_layouts::numpats_txt::kRecordFormat);
  std::int32_t m = 0;
  units.rewind(kPatternTotalUnit);
  units.read(kPatternTotalUnit, countFormat, {m});
  return m;
}

std::string readRecordFormat(recordio::UnitTable& units) {
  static const FormatSpec textFormat = FormatSpec::compile(parameter_file::kRecordFormatFormat);
  std::array<char, parameter_file::kRecordFormatLength> text;
  text.fill(' ');
  units.read(kParameterUnit, textFormat, {InputItem(std::span<char>(text))});
  return std::string(text.begin(), text.end());
}

// The head of the report after the echo: in a run with missing answers the
// record that says so, then the listing of the patterns read.
void writePatternHead(ReportWriter& report, const PatternTable& patterns) {
  if (patterns.hasMissingAnswers()) {
    report.pairwiseNote(patterns.missingPatternCount(), patterns.missingCaseTotal());
  }
  std::vector<std::int32_t> codes(static_cast<std::size_t>(std::max(patterns.variableCount(), 0)));
  for (int i = 1; i <= patterns.patternCount(); ++i) {
    for (std::size_t j = 0; j < codes.size(); ++j) {
      codes[j] = patterns.code(i, static_cast<int>(j) + 1);
    }
    report.listingRecord(i, patterns.caseCount(i), codes);
  }
}

// Reads the M patterns with the user's record format, recoding each; a code
// field of asterisks (tessam's -1 in one column) reads as the missing code.
// Whether the run has missing answers is known only when every pattern is
// read, so the listing is written then, and, should a READ fail, for the
// patterns read before it.
PatternTable readPatterns(recordio::UnitTable& units, const RunParameters& p, std::int32_t m,
                          ReportWriter& report, PatternRecordCheck& check) {
  const int variables = p.L > 0 ? p.L : 0;
  PatternTable patterns(p.L, m);
  std::int32_t caseCount = 0;
  std::vector<std::int32_t> codes(static_cast<std::size_t>(variables), 0);
  std::vector<InputItem> items;
  items.reserve(codes.size() + 1);
  items.emplace_back(caseCount);
  for (std::int32_t& code : codes)
    items.push_back(InputItem::integerOrAsterisks(code, kMissingCode));

  recordio::RuntimeFormat recordFormat(
      {parameter_file::kFileName, parameter_file::kRecordFormatLine,
       "the format of the " + std::string(file_layouts::patterns_txt::kFileName) + " records"});
  try {
    units.rewind(kPatternUnit);
    for (std::int32_t i = 1; i <= m; ++i) {
      // Every READ compiles the text anew (kept while it is unchanged), so a
      // bad format stops the run at the first pattern.
      units.read(kPatternUnit, recordFormat.compiled(p.recordFormat), items, &check);
      check.patternRead(i, codes);
      recodePattern(caseCount, codes);
      patterns.append(caseCount, codes);
    }
  } catch (...) {
    writePatternHead(report, patterns);
    throw;
  }
  writePatternHead(report, patterns);
  return patterns;
}

// The bytes of a pattern file, read beside its unit so that the run's own
// reading is untouched; nothing for a file that is not a regular file (a
// FIFO must not be consumed) or is too large to look at.
std::optional<std::string> lookedAtFile(const char* name) {
  constexpr std::size_t kLargestLooked = 16u << 20;
  auto content = safefiles::readRegularFile(name, kLargestLooked);
  if (!content || !content->whole) return std::nullopt;
  return std::move(content->bytes);
}

void addAll(recordio::WarningSink& sink, std::vector<recordio::Warning> warnings) {
  for (recordio::Warning& warning : warnings) sink.add(std::move(warning));
}

// collector: where the CSV tables beside the report take their results;
// null when the folder holds none of them.
class ReportAndFileOutput : public DriverOutput {
 public:
  ReportAndFileOutput(recordio::UnitTable& units, ReportWriter& report, const RunParameters& p,
                      const PatternTable& patterns, RunConsole& console, ResultCollector* collector)
      : units_(units),
        report_(report),
        parameters_(p),
        patterns_(patterns),
        console_(console),
        collector_(collector),
        progress_(console.progress, p) {}

  // The drift warnings are about binary32 sums: a run with missing answers
  // keeps its criterion in binary64.
  void solutionReport(std::int32_t clusterCount, std::int32_t repetition,
                      const Partition& partition) override {
    report_.solutionReport(clusterCount, repetition, partition, patterns_);
    if (!patterns_.hasMissingAnswers())
      addAll(console_.warnings, negativeDiameters(clusterCount, repetition, partition));
  }
  void repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                          const Partition& partition) override {
    if (collector_ != nullptr) collector_->repetitionFinished(clusterCount, repetition, partition);
    if (!patterns_.hasMissingAnswers()) {
      if (auto note = drift_.repetitionDone(clusterCount, repetition, partition)) {
        console_.warnings.add(std::move(*note));
      }
    }
    progress_.repetitionFinished();
  }
  void membershipFile(const Partition& partition) override {
    writeMembershipFile(units_, kPatternNumberUnit, kMembershipUnit, parameters_.MAPN,
                        patterns_.patternCount(), partition);
  }
  void homogeneityTable(std::int32_t clusterCount, std::span<const double> homogeneities) override {
    report_.homogeneityTable(clusterCount, homogeneities);
    if (collector_ != nullptr) collector_->clusterCountFinished();
  }
  void closingMessage() override { report_.closingMessage(); }

 private:
  recordio::UnitTable& units_;
  ReportWriter& report_;
  const RunParameters& parameters_;
  const PatternTable& patterns_;
  RunConsole& console_;
  ResultCollector* collector_;
  DriftWatch drift_;
  ProgressDisplay progress_;
};

}  // namespace

void runKorveld(recordio::UnitTable& units, int threads, RunConsole& console) {
  units.connect(kRunFiles);
  // All inputs at once: patnums.txt, read only at the first solution, must
  // come from the same tessam run as the patterns.
  units.openForReading({kParameterUnit, kPatternUnit, kPatternNumberUnit, kPatternTotalUnit});

  RecordText line1;
  RunParameters parameters = readParameterLine(units, &line1);
  if (auto warning = checkParameterLine(line1.text, parameters))
    console.warnings.add(std::move(*warning));
  const std::int32_t m = readPatternCount(units);
  ReportWriter report(units, parameters);
  report.parameterEcho(m);

  // Stop before any table is filled when the run would not fit them.
  const std::string violation = runLimitViolation(parameters, m);
  if (!violation.empty()) {
    throw recordio::RecordError(recordio::errors::kRunOutsideLimits, violation);
  }

  parameters.recordFormat = readRecordFormat(units);
  PatternRecordCheck patternCheck(parameters);
  const PatternTable patterns = [&] {
    try {
      return readPatterns(units, parameters, m, report, patternCheck);
    } catch (const recordio::RecordError&) {
      // The records read before a READ failed can tell why it failed: an L
      // of more than 50 codes takes two records per pattern and runs out.
      addAll(console.warnings, patternCheck.findings());
      throw;
    }
  }();
  const auto patternFile = lookedAtFile(file_layouts::kPatternsFile);
  if (patternFile) patternCheck.wholeFile(*patternFile);
  addAll(console.warnings, patternCheck.findings());
  // Records left over mean another M only where the READs took the records
  // as tessam wrote them; otherwise they follow from the slip just told.
  if (patternFile && patternCheck.readAsWritten()) {
    if (auto warning = checkPatternTotal(m, patternCheck.nonBlankRecordsLeft())) {
      console.warnings.add(std::move(*warning));
    }
  }
  addAll(console.warnings, checkClusteringRange(parameters, m));
  if (parameters.writesMembershipFile() && parameters.MAPN > 0) {
    if (const auto numbers = lookedAtFile(file_layouts::kPatternNumbersFile)) {
      // tessam.in, where it can be read, tells whether MAPN or patnums.txt
      // is the one that does not fit.
      const auto counting = lookedAtFile(file_layouts::kTessamParametersFile);
      if (auto warning = checkCaseTotal(parameters, m, nonBlankRecords(*numbers),
                                        counting ? tessamCaseCount(*counting) : std::nullopt))
        console.warnings.add(std::move(*warning));
    }
  }
  console.warnings.flush(stderr);

  // The tables beside the report are collected only where the folder holds
  // one of them: a run without them does no more work than before.
  const ResultTableFiles tables = existingResultTables();
  std::optional<ResultCollector> collector;
  if (tables.any()) {
    collector.emplace(patterns, parameters.IDIST, exactCoverageFor(patterns, parameters.IDIST));
  }
  {
    ReportAndFileOutput output(units, report, parameters, patterns, console,
                               collector ? &*collector : nullptr);
    runClustering(parameters, patterns, output, threads);
  }
  // Flushed to disk once, at the end, rather than at every new solution.
  units.commitReplacements({kMembershipUnit});
  if (collector) {
    writeResultTables(tables, collector->results(), patterns, parameters.IDIST, threads, units,
                      kPatternNumberUnit, parameters.MAPN, console.warnings);
  }
}

}  // namespace korveld
