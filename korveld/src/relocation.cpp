// Phase 1 (criterion of the start partition) and phase 2 (exchange of
// single patterns) of the relocation.
#include "korveld/relocation.h"

#include <algorithm>

namespace korveld {

namespace {

// A wrapping 32-bit sum: case counts come from the user's file and a
// cluster's total may exceed the 32-bit range without being undefined.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Cluster case counts enter every formula as single-precision values.
double asReal(std::int32_t cases) { return static_cast<float>(cases); }

float roundedSum(float a, float b) {
  return static_cast<float>(static_cast<double>(a) + static_cast<double>(b));
}

// Returns false when a cluster is empty (NC greater than M), which ends
// relocate with the criterion summed so far.
bool computeStartCriterion(Partition& partition, const PatternTable& patterns,
                           const CoefficientTable& coefficients, RelocationWorkspace& workspace) {
  const int m = patterns.patternCount();
  const PackedPattern* rows = patterns.rows();
  std::int32_t* members = workspace.memberList.data();
  partition.homogeneity = 0.0f;
  for (int k = 1; k <= partition.clusterCount; ++k) {
    partition.diameter[k] = 0.0f;
    int memberCount = 0;
    std::int32_t cases = 0;
    for (int i = 1; i <= m; ++i) {
      if (partition.cluster[i] == k) {
        members[memberCount++] = i;
        cases = wrappingAdd(cases, rows[i].caseCount);
      }
    }
    if (memberCount == 0) return false;
    if (memberCount > 1) {
      float pairSum = 0.0f;
      for (int p = 0; p < memberCount - 1; ++p) {
        const PackedPattern& rowP = rows[members[p]];
        for (int q = p + 1; q < memberCount; ++q) {
          pairSum = roundedSum(pairSum, dissimilarity(rowP, rows[members[q]], coefficients));
        }
      }
      partition.diameter[k] = static_cast<float>(pairSum / asReal(cases));
      partition.homogeneity = roundedSum(partition.homogeneity, partition.diameter[k]);
    }
    partition.clusterCases[k] = cases;
  }
  return true;
}

}  // namespace

RelocationWorkspace::RelocationWorkspace(int patternCount)
    : memberList(static_cast<std::size_t>(std::max(patternCount, 0)) + 1, 0),
      linkSum(kMaxClusters + 1, 0.0f) {}

namespace {

// The loop of accumulateLinkSums, compiled twice below: once for processors
// with the popcount instruction and once for any x86-64.
__attribute__((always_inline)) inline void linkSumsLoop(const PatternTable& patterns,
                                                        const CoefficientTable& coefficients,
                                                        const std::int32_t* cluster, int i,
                                                        float* linkSum) {
  const PackedPattern* rows = patterns.rows();
  const int m = patterns.patternCount();
  const PackedPattern self = rows[i];
  // differ = ones(i) + ones(j) - 2 both, so the table index
  // both * stride + differ is base + both * (stride - 2) + ones(j).
  const float* base = coefficients.data() + self.onesCount;
  const int bothStep = coefficients.stride() - 2;
  auto addLink = [&](int j) {
    const PackedPattern& other = rows[j];
    const int both = std::popcount(self.words[0] & other.words[0]) +
                     std::popcount(self.words[1] & other.words[1]);
    const float coefficient = base[both * bothStep + other.onesCount];
    const float d = static_cast<float>(self.caseCountValue * static_cast<double>(coefficient) *
                                       other.caseCountValue);
    float& sum = linkSum[cluster[j]];
    sum = sum + d;  // a binary32 sum: the same as rounding the double sum once
  };
  for (int j = 1; j < i; ++j) addLink(j);
  for (int j = i + 1; j <= m; ++j) addLink(j);
}

using LinkSumsKernel = void (*)(const PatternTable&, const CoefficientTable&, const std::int32_t*,
                                int, float*);

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("popcnt"))) void linkSumsWithPopcount(const PatternTable& patterns,
                                                            const CoefficientTable& coefficients,
                                                            const std::int32_t* cluster, int i,
                                                            float* linkSum) {
  linkSumsLoop(patterns, coefficients, cluster, i, linkSum);
}
#endif

void linkSumsPortable(const PatternTable& patterns, const CoefficientTable& coefficients,
                      const std::int32_t* cluster, int i, float* linkSum) {
  linkSumsLoop(patterns, coefficients, cluster, i, linkSum);
}

// Chosen once at run time, not through an ifunc resolver: a resolver runs
// while the program is being loaded, before a thread sanitizer runtime is
// ready, and crashes such a build at start.
LinkSumsKernel chooseLinkSumsKernel() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("popcnt")) return linkSumsWithPopcount;
#endif
  return linkSumsPortable;
}

}  // namespace

void accumulateLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients,
                        const std::int32_t* cluster, int i, float* linkSum) {
  static const LinkSumsKernel kernel = chooseLinkSumsKernel();
  kernel(patterns, coefficients, cluster, i, linkSum);
}

void relocate(Partition& partition, const PatternTable& patterns,
              const CoefficientTable& coefficients, RelocationWorkspace& workspace) {
  if (!computeStartCriterion(partition, patterns, coefficients, workspace)) return;
  const int nc = partition.clusterCount;
  if (nc == 1) return;

  const int m = patterns.patternCount();
  std::int32_t* cluster = partition.cluster.data();
  std::int32_t* clusterCases = partition.clusterCases.data();
  float* diameter = partition.diameter.data();
  float* linkSum = workspace.linkSum.data();

  int noMoveCount = 0;
  // Positions passed over in a row. A whole cycle of them means every
  // cluster holds one pattern (NC equal to M): nothing can ever move, and
  // the examination count would never reach M, so relocate ends there.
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
    if (workspace.cancel != nullptr && workspace.cancel->load(std::memory_order_relaxed)) return;

    std::fill(linkSum + 1, linkSum + nc + 1, 0.0f);
    accumulateLinkSums(patterns, coefficients, cluster, i, linkSum);

    const double casesValue = static_cast<double>(cases);
    const float reducedDiameter = static_cast<float>(
        (asReal(clusterCases[from]) * diameter[from] - linkSum[from]) /
        (asReal(clusterCases[from]) - casesValue));
    const float gain = static_cast<float>(static_cast<double>(diameter[from]) - reducedDiameter);

    float bestCost = 1.0e30f;
    float bestGrownDiameter = 0.0f;
    int target = 0;
    for (int k = 1; k <= nc; ++k) {
      if (k == from) continue;
      const float grownDiameter = static_cast<float>(
          (asReal(clusterCases[k]) * diameter[k] + linkSum[k]) / (casesValue + asReal(clusterCases[k])));
      const float cost = static_cast<float>(static_cast<double>(grownDiameter) - diameter[k]);
      if (cost < bestCost) {
        bestCost = cost;
        bestGrownDiameter = grownDiameter;
        target = k;
      }
    }

    const bool moves = target != 0 && bestCost < gain;
    if (moves) {
      partition.homogeneity = static_cast<float>(
          (static_cast<double>(partition.homogeneity) - gain) + static_cast<double>(bestCost));
      diameter[from] = reducedDiameter;
      diameter[target] = bestGrownDiameter;
      clusterCases[from] = wrappingAdd(clusterCases[from], -cases);
      clusterCases[target] = wrappingAdd(clusterCases[target], cases);
      cluster[i] = target;
      noMoveCount = 0;
    } else {
      ++noMoveCount;
    }
    if (workspace.observer != nullptr) {
      workspace.observer->examined(Examination{i, from, linkSum, reducedDiameter, gain, target,
                                               bestCost, bestGrownDiameter, moves,
                                               partition.homogeneity});
    }
  }
}

}  // namespace korveld
