// The order of the exchange phase's examinations and when it stops, shared
// by the binary32 relocation of complete patterns and the binary64
// relocation of a run with missing answers, so that both examine the same
// patterns in the same turn and end at the same point.
#pragma once

#include <atomic>
#include <cstdint>

#include "korveld/pattern_table.h"

namespace korveld {

// Examines patterns 1..M in turn, round and round, until M examinations in
// a row have moved nothing. A pattern with as many cases as its whole
// cluster is passed over (it cannot leave it) and does not count as an
// examination. Stops before its next examination once cancel is set and
// true. examine(i, from, cases) examines pattern i of `cases` cases in
// cluster `from` and says whether it moved.
template <class Examine>
void examineInTurn(const PatternTable& patterns, const std::int32_t* cluster,
                   const std::int32_t* clusterCases, const std::atomic<bool>* cancel,
                   Examine examine) {
  const int m = patterns.patternCount();
  int noMoveCount = 0;
  // Positions passed over in a row. A whole cycle of them means every
  // cluster holds one pattern (NC equal to M): nothing can ever move, and
  // the examination count would never reach M, so the phase ends there.
  int passedOverCount = 0;
  int i = 0;
  for (;;) {
    i = (i == m) ? 1 : i + 1;
    if (noMoveCount == m) return;
    const int from = cluster[i];
    const std::int32_t cases = patterns.caseCount(i);
    if (clusterCases[from] <= cases) {
      if (++passedOverCount == m) return;
      continue;
    }
    passedOverCount = 0;
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
    if (examine(i, from, cases)) {
      noMoveCount = 0;
    } else {
      ++noMoveCount;
    }
  }
}

}  // namespace korveld
