// The three files that hand the counting result to the clustering program:
// patterns.txt (each kept pattern with its count), patnums.txt (the pattern
// number of every case) and numpats.txt (the number of kept patterns).
#pragma once

#include <cstdint>
#include <span>

#include "recordio/recordio.h"
#include "tessam/pattern_counting.h"

namespace tessam {

void writePatternsRecord(recordio::UnitTable& units, const KeptPattern& pattern);

void writePatternNumbers(recordio::UnitTable& units, std::span<const std::int32_t> casePattern);

// Writes M and rewinds numpats.txt, the last action of a run.
void writePatternTotal(recordio::UnitTable& units, std::int32_t patternTotal);

}  // namespace tessam
