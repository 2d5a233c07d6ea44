// The quadratic scan written as plainly as possible: for every later case
// the code sum is formed first, then the codes are compared.
#include "reference_counting.h"

namespace tessam::reference {

// Cases are numbered into patterns by comparing each first case with every later one. A case that
// is already merged, or that has more missing codes (-1) than missingTolerated, starts no pattern.
// Every later case whose codes match exactly joins it. The caller's table is changed: each merged
// case has its codes overwritten with -1.
CountingResult plainCountPatterns(CaseTable& cases, const CountingRules& rules,
                                  const KeptPatternSink& onKept) {
  const int n = cases.caseCount();
  const int variables = cases.variableCount();
  CountingResult result;
  // -1 marks a case in no kept pattern; it stays -1 for skipped cases and is put back for dropped
  // groups.
  result.casePattern.assign(static_cast<std::size_t>(n), -1);
  std::vector<bool> merged(static_cast<std::size_t>(n), false);
  // m only advances when a pattern is kept, so a dropped group's number is reused by the next kept
  // one and kept numbers have no gaps.
  std::int32_t m = 1;

  for (int i = 0; i < n; ++i) {
    if (merged[static_cast<std::size_t>(i)]) continue;
    int missing = 0;
    for (int j = 0; j < variables; ++j) {
      if (cases.codes(i)[static_cast<std::size_t>(j)] == -1) ++missing;
    }
    if (missing > rules.missingTolerated) continue;

    // The number is tentative; it is taken back below if the summed weight counts under
    // minimumCount.
    result.casePattern[static_cast<std::size_t>(i)] = m;
    // Weights are summed in single precision in case order, starting with the first case's weight.
    float s = cases.weight(i);
    std::vector<int> mergedHere;
    for (int k = i + 1; k < n; ++k) {
      std::int64_t sum = 0;
      for (int j = 0; j < variables; ++j) sum += cases.codes(k)[static_cast<std::size_t>(j)];
      // A case whose every code is -1, as merged cases' codes are made below, sums to -variables,
      // so variables + sum is 0 and it is skipped before the comparison.
      if (variables + sum <= 0) continue;
      bool differs = false;
      // Missing codes are compared like any other code, so two cases match only with -1 in the
      // same items.
      for (int j = 0; j < variables; ++j) {
        if (cases.codes(k)[static_cast<std::size_t>(j)] !=
            cases.codes(i)[static_cast<std::size_t>(j)]) {
          differs = true;
        }
      }
      if (differs) continue;
      s = s + cases.weight(k);
      result.casePattern[static_cast<std::size_t>(k)] = m;
      // Blanking the codes lets the sum test above skip this case in later scans.
      for (int j = 0; j < variables; ++j) cases.codes(k)[static_cast<std::size_t>(j)] = -1;
      merged[static_cast<std::size_t>(k)] = true;
      mergedHere.push_back(k);
    }

    const std::int32_t count = truncatedCount(s);
    if (count < rules.minimumCount) {
      result.casePattern[static_cast<std::size_t>(i)] = -1;
      for (int k : mergedHere) result.casePattern[static_cast<std::size_t>(k)] = -1;
      // The dropped group lists the first case, then its merged cases in ascending order, with the
      // unrounded float sum.
      mergedHere.insert(mergedHere.begin(), i);
      result.droppedPatterns.push_back({mergedHere, s});
      continue;
    }
    // The first case's codes are still whole here, since only later cases' codes are overwritten.
    if (onKept) onKept(KeptPattern{m, count, cases.codes(i)});
    result.respondentTotal += count;
    result.patternCount.push_back(count);
    ++m;
  }
  result.patternTotal = m - 1;
  return result;
}

std::int32_t takeLargestCount(std::vector<std::int32_t>& patternCount) {
  std::int32_t best = 0;
  std::size_t taken = patternCount.size();
  for (std::size_t p = 0; p < patternCount.size(); ++p) {
    if (patternCount[p] > best) {
      best = patternCount[p];
      taken = p;
    }
  }
  // taken still equals size() when no count is positive, so nothing is cleared; e.g. {3, 5, 5}
  // returns 5 and leaves {3, 0, 5}.
  if (taken < patternCount.size()) patternCount[taken] = 0;
  return best;
}

// The vector is taken by value, so the caller's counts stay untouched. Taking the largest size()
// times gives descending order, e.g. {3, 5, 5} becomes {5, 5, 3}; counts that are not positive
// come out as 0.
std::vector<std::int32_t> plainRankCounts(std::vector<std::int32_t> patternCount) {
  std::vector<std::int32_t> ranked;
  for (std::size_t k = 0; k < patternCount.size(); ++k) {
    ranked.push_back(takeLargestCount(patternCount));
  }
  return ranked;
}

}  // namespace tessam::reference
