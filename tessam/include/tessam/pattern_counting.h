// The counting pass: distinct response patterns, their weighted counts and
// the pattern number of every case.
//
// Patterns are numbered 1..M in the order of their first cases. A case whose
// codes equal those of an earlier counted case is merged into that case's
// pattern: its weight is added (in ascending case order, each sum rounded to
// binary32) and its codes are overwritten with -1. A pattern whose truncated
// count is below the minimum is dropped, its cases keep the number -1 and
// stay merged. A case whose codes sum to -L or less never takes part in a
// merge, so each such case that is counted forms a pattern of its own.
//
// The pass groups equal code vectors by hashing, so it runs in time linear
// in cases x variables, and it reaches exactly the state a plain scan of
// every first case against every later case would.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "tessam/case_table.h"

namespace tessam {

struct CountingRules {
  std::int32_t missingTolerated = 0;  // NMISS: most codes -1 a counted case may have
  std::int32_t minimumCount = 1;      // MINCNT: smaller counts are dropped
};

// A pattern at the moment it is kept, handed to the writers of its report
// record and patterns.txt record before the next pattern is looked at.
struct KeptPattern {
  std::int32_t number;                  // 1-based pattern number
  std::int32_t count;                   // truncated weight sum
  std::span<const std::int32_t> codes;  // the codes of its first case
};

using KeptPatternSink = std::function<void(const KeptPattern&)>;

// A pattern dropped for a count below the minimum: its cases (0-based,
// ascending) and the weight sum its count was truncated from, so that a
// check can tell the cases that fractional weights left without a pattern.
struct DroppedPattern {
  std::vector<int> cases;
  float weightSum = 0.0f;
  bool operator==(const DroppedPattern&) const = default;
};

struct CountingResult {
  std::int32_t patternTotal = 0;           // M, the number of kept patterns
  std::vector<std::int32_t> casePattern;   // per case: 1..M, or -1
  std::vector<std::int32_t> patternCount;  // per kept pattern, in number order
  std::int64_t respondentTotal = 0;        // sum of the kept counts, without overflow
  // Cases left out for more than NMISS missing codes, in ascending order
  // (0-based); a case that answered no item is not among them, since
  // nothing could place it.
  std::vector<int> casesOverMissingLimit;
  std::vector<DroppedPattern> droppedPatterns;  // in the order of their first cases
};

// The count of a pattern: its weight sum truncated toward zero. Sums beyond
// the 32-bit range saturate instead of overflowing.
std::int32_t truncatedCount(float weightSum);

// Number of codes equal to -1; other negative codes are not missing answers.
int missingCodeCount(std::span<const std::int32_t> codes);

CountingResult countPatterns(CaseTable& cases, const CountingRules& rules,
                             const KeptPatternSink& onKept = {});

}  // namespace tessam
