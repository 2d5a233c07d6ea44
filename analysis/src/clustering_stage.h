// The second stage of a run, korveld's part: the patterns clustered by
// korveld's driver, and every repetition handed to korveld's result
// collector, as korveld does for its CSV tables, and the silhouette widths
// of every best solution measured as korveld measures them; the caller's
// callbacks answered on the calling thread between and during the
// repetitions.
#pragma once

#include "analysis/analysis.h"
#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"
#include "korveld/silhouettes.h"

namespace analysis {

korveld::RunResults clusterPatterns(const korveld::PatternTable& patterns, const Settings& settings,
                                    const Callbacks& callbacks);

// The widths of results.best[j] at index j.
std::vector<korveld::Silhouettes> bestSolutionSilhouettes(const korveld::PatternTable& patterns,
                                                          const korveld::RunResults& results,
                                                          const Settings& settings,
                                                          const Callbacks& callbacks);

}  // namespace analysis
