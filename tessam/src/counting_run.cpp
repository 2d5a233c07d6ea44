// The order of a counting run. The opening record goes out before anything
// is read, the labels are read only after all data records, and each kept
// pattern's report record and patterns.txt record are written the moment
// the pattern is kept.
#include "counting_run.h"

#include "case_table.h"
#include "count_ranking.h"
#include "counting_parameters.h"
#include "counting_report.h"
#include "pattern_counting.h"
#include "pattern_files.h"
#include "run_input.h"
#include "units.h"

namespace tessam {

void runCounting(recordio::UnitTable& units) {
  units.connect(kParameterUnit, "tessam.in");
  units.connect(kReportUnit, "tessam.out");
  units.connect(kDataUnit, "tessam.dat");
  units.connect(kPatternUnit, "patterns.txt");
  units.connect(kPatternNumberUnit, "patnums.txt");
  units.connect(kPatternTotalUnit, "numpats.txt");

  writeOpeningRecord(units);
  const CountingParameters parameters = readCountingParameters(units);
  checkCaseCapacity(parameters);

  units.rewind(kDataUnit);
  CaseTable cases(parameters.caseCount, parameters.variableCount);
  readCases(units, parameters, cases);
  const std::vector<ItemLabel> labels = readItemLabels(units, parameters.variableCount);

  if (!parameters.abridged()) writeReportHead(units, labels);

  const CountingRules rules{parameters.missingTolerated, parameters.minimumCount};
  const CountingResult result = countPatterns(cases, rules, [&](const KeptPattern& pattern) {
    if (!parameters.abridged()) writePatternReportRecord(units, pattern);
    writePatternsRecord(units, pattern);
  });

  const std::vector<std::int32_t> rankedCounts = rankCounts(result.patternCount);
  writeReportTail(units, parameters.minimumCount, rankedCounts, result.respondentTotal);
  writePatternNumbers(units, result.casePattern);
  writePatternTotal(units, result.patternTotal);
}

}  // namespace tessam
