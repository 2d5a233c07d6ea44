// The second stage of a run, korveld's part: the patterns clustered by
// korveld's driver, and every repetition handed to korveld's result
// collector, as korveld does for its CSV tables; the caller's callbacks
// answered on the calling thread between and during the repetitions.
#pragma once

#include "analysis/analysis.h"
#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"

namespace analysis {

korveld::RunResults clusterPatterns(const korveld::PatternTable& patterns, const Settings& settings,
                                    const Callbacks& callbacks);

}  // namespace analysis
