// The linear counting pass. Equal code vectors are grouped once, through an
// open-addressing hash table over the original codes, into chains in
// ascending case order; the pass then walks cases in order exactly like the
// plain scan, but visits only the chain of a first case instead of every
// later case.
#include "tessam/pattern_counting.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace tessam {

namespace {

constexpr int kNoCase = -1;

std::uint64_t hashCodes(std::span<const std::int32_t> codes) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ codes.size();
  for (std::int32_t code : codes) {
    h ^= static_cast<std::uint32_t>(code);
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  return h;
}

// For every case the next later case with the same codes, or kNoCase.
std::vector<int> chainEqualCases(const CaseTable& cases) {
  const int caseCount = cases.caseCount();
  std::vector<int> nextEqual(static_cast<std::size_t>(caseCount), kNoCase);
  std::vector<int> chainTail(static_cast<std::size_t>(caseCount), kNoCase);
  std::vector<std::uint64_t> hashes(static_cast<std::size_t>(caseCount));

  const std::size_t slotCount = std::bit_ceil(static_cast<std::size_t>(caseCount) * 2 + 2);
  const std::size_t mask = slotCount - 1;
  std::vector<int> slots(slotCount, kNoCase);  // the first case of each group

  for (int i = 0; i < caseCount; ++i) {
    const auto codes = cases.codes(i);
    const std::uint64_t h = hashCodes(codes);
    hashes[static_cast<std::size_t>(i)] = h;
    std::size_t slot = static_cast<std::size_t>(h) & mask;
    while (true) {
      const int first = slots[slot];
      if (first == kNoCase) {
        slots[slot] = i;
        chainTail[static_cast<std::size_t>(i)] = i;
        break;
      }
      if (hashes[static_cast<std::size_t>(first)] == h &&
          std::ranges::equal(cases.codes(first), codes)) {
        int& tail = chainTail[static_cast<std::size_t>(first)];
        nextEqual[static_cast<std::size_t>(tail)] = i;
        tail = i;
        break;
      }
      slot = (slot + 1) & mask;
    }
  }
  return nextEqual;
}

// A case takes part in merging only when L plus its code sum is positive;
// the sum is formed in 64 bits since codes may be any 32-bit integers.
bool canMerge(std::span<const std::int32_t> codes) {
  std::int64_t sum = static_cast<std::int64_t>(codes.size());
  for (std::int32_t code : codes) sum += code;
  return sum > 0;
}

}  // namespace

std::int32_t truncatedCount(float weightSum) {
  if (std::isnan(weightSum)) return 0;
  constexpr float kLimit = 2147483648.0f;  // 2^31, exact in binary32
  if (weightSum >= kLimit) return std::numeric_limits<std::int32_t>::max();
  if (weightSum < -kLimit) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(weightSum);  // truncates toward zero
}

int missingCodeCount(std::span<const std::int32_t> codes) {
  return static_cast<int>(std::ranges::count(codes, -1));
}

CountingResult countPatterns(CaseTable& cases, const CountingRules& rules,
                             const KeptPatternSink& onKept) {
  const int caseCount = cases.caseCount();
  CountingResult result;
  result.casePattern.assign(static_cast<std::size_t>(caseCount), -1);

  const std::vector<int> nextEqual = chainEqualCases(cases);
  std::vector<bool> merged(static_cast<std::size_t>(caseCount), false);
  std::int32_t nextNumber = 1;

  for (int first = 0; first < caseCount; ++first) {
    if (merged[static_cast<std::size_t>(first)]) continue;
    const auto firstCodes = cases.codes(first);
    const int missing = missingCodeCount(firstCodes);
    if (missing > rules.missingTolerated) {
      if (missing < static_cast<int>(firstCodes.size())) {
        result.casesOverMissingLimit.push_back(first);
      }
      continue;
    }

    result.casePattern[static_cast<std::size_t>(first)] = nextNumber;
    float weightSum = cases.weight(first);
    if (canMerge(firstCodes)) {
      // Every later case of the chain is still unmerged: a case can only be
      // merged into the first case of its own chain.
      for (int k = nextEqual[static_cast<std::size_t>(first)]; k != kNoCase;
           k = nextEqual[static_cast<std::size_t>(k)]) {
        if (merged[static_cast<std::size_t>(k)]) continue;
        weightSum = weightSum + cases.weight(k);
        result.casePattern[static_cast<std::size_t>(k)] = nextNumber;
        std::ranges::fill(cases.codes(k), -1);
        merged[static_cast<std::size_t>(k)] = true;
      }
    }

    const std::int32_t count = truncatedCount(weightSum);
    if (count < rules.minimumCount) {
      DroppedPattern dropped{{first}, weightSum};
      result.casePattern[static_cast<std::size_t>(first)] = -1;
      for (int k = nextEqual[static_cast<std::size_t>(first)]; k != kNoCase;
           k = nextEqual[static_cast<std::size_t>(k)]) {
        if (result.casePattern[static_cast<std::size_t>(k)] == nextNumber) {
          result.casePattern[static_cast<std::size_t>(k)] = -1;
          dropped.cases.push_back(k);
        }
      }
      result.droppedPatterns.push_back(std::move(dropped));
      continue;
    }

    if (onKept) onKept(KeptPattern{nextNumber, count, firstCodes});
    result.respondentTotal += count;
    result.patternCount.push_back(count);
    ++nextNumber;
  }
  result.patternTotal = nextNumber - 1;
  return result;
}

}  // namespace tessam
