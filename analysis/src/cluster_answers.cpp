// The call: the settings checked, the patterns counted, clustered, measured
// and laid out, each stage the programs' own code.
#include "analysis/analysis.h"
#include "clustering_stage.h"
#include "pattern_stage.h"
#include "refusals.h"
#include "result_assembly.h"
#include "settings_check.h"

namespace analysis {

ClusteringResult clusterAnswers(const AnswerTable& answers, const Settings& settings,
                                const Callbacks& callbacks) {
  checkSettings(settings, answers.itemCount());
  const CountedPatterns counted = countAnswerPatterns(answers, settings);
  if (callbacks.stopRequested && callbacks.stopRequested()) refuseStopped();
  const korveld::RunResults results = clusterPatterns(counted.patterns, settings, callbacks);
  const std::vector<korveld::Silhouettes> silhouettes =
      bestSolutionSilhouettes(counted.patterns, results, settings, callbacks);
  return assembleResult(answers, counted, results, silhouettes);
}

}  // namespace analysis
