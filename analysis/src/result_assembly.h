// The results of both stages laid out for the caller: per case, per
// repetition and per cluster and item, as the three CSV tables hold them.
#pragma once

#include "analysis/analysis.h"
#include "korveld/result_collector.h"
#include "pattern_stage.h"

namespace analysis {

ClusteringResult assembleResult(const AnswerTable& answers, const CountedPatterns& counted,
                                const korveld::RunResults& results);

}  // namespace analysis
