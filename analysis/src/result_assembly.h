// The results of both stages laid out for the caller: per case, per
// repetition, per cluster and item, per case's silhouette and per cluster
// count, as the five CSV tables hold them.
#pragma once

#include "analysis/analysis.h"
#include "korveld/result_collector.h"
#include "korveld/silhouettes.h"
#include "pattern_stage.h"

namespace analysis {

ClusteringResult assembleResult(const AnswerTable& answers, const CountedPatterns& counted,
                                const korveld::RunResults& results,
                                std::span<const korveld::Silhouettes> silhouettes);

}  // namespace analysis
