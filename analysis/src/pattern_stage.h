// The first stage of a run, tessam's part: the answers grouped into
// response patterns by tessam's counting pass, and the kept patterns loaded
// into korveld's pattern table as korveld loads them from patterns.txt.
#pragma once

#include "analysis/analysis.h"
#include "korveld/pattern_table.h"
#include "tessam/pattern_counting.h"

namespace analysis {

struct CountedPatterns {
  tessam::CountingResult counting;
  korveld::PatternTable patterns{0};
};

// Refuses more than kMaxPatterns kept patterns.
CountedPatterns countAnswerPatterns(const AnswerTable& answers, const Settings& settings);

}  // namespace analysis
