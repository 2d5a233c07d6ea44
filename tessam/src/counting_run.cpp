// The order of a counting run. The opening record goes out before anything
// is read, the labels are read only after all data records, and each kept
// pattern's report record and patterns.txt record are written the moment
// the pattern is kept.
#include "tessam/counting_run.h"

#include "counting_report.h"
#include "pattern_files.h"
#include "run_input.h"
#include "tessam/case_table.h"
#include "tessam/count_ranking.h"
#include "tessam/counting_parameters.h"
#include "tessam/input_checks.h"
#include "tessam/pattern_counting.h"
#include "units.h"

namespace tessam {

void runCounting(recordio::UnitTable& units, recordio::WarningSink& warnings) {
  units.connect(kRunFiles);

  CountingReport::writeOpeningRecord(units);
  const CountingParameters parameters = readCountingParameters(units);
  checkCaseCapacity(parameters);

  units.rewind(kDataUnit);
  CaseTable cases(parameters.caseCount, parameters.variableCount);
  DataRecordCheck dataCheck(parameters.variableCount, dataFormatLine(parameters));
  readCases(units, parameters, cases, &dataCheck);
  for (recordio::Warning& warning : dataCheck.findings()) warnings.add(std::move(warning));
  if (auto warning = checkCaseCodes(cases)) warnings.add(std::move(*warning));
  const std::vector<ItemLabel> labels = readItemLabels(units, parameters.variableCount);

  CountingReport report(units, parameters);
  report.head(labels);

  const CountingRules rules{parameters.missingTolerated, parameters.minimumCount};
  const CountingResult result = countPatterns(cases, rules, [&](const KeptPattern& pattern) {
    report.patternRecord(pattern);
    writePatternsRecord(units, pattern);
  });

  if (auto warning = checkMissingLimit(parameters, result)) warnings.add(std::move(*warning));
  if (!dataCheck.weightsShrunk()) {
    if (auto warning = checkFractionalWeights(parameters, cases, result)) {
      warnings.add(std::move(*warning));
    }
  }
  if (auto warning = checkKeptPatterns(parameters, result)) warnings.add(std::move(*warning));

  const std::vector<std::int32_t> rankedCounts = rankCounts(result.patternCount);
  report.tail(rankedCounts, result.respondentTotal);
  writePatternNumbers(units, result.casePattern);
  writePatternTotal(units, result.patternTotal);
  // numpats.txt last: until it is replaced, korveld finds the old M, and an
  // emptied numpats.txt after a failed rename makes korveld refuse the set.
  units.commitReplacements({kPatternUnit, kPatternNumberUnit, kPatternTotalUnit});
}

}  // namespace tessam
