// Phase 1 (criterion of the start partition) and phase 2 (exchange of
// single patterns) of the relocation.
//
// Every link sum and pair sum is the binary32 sum of its dissimilarities in
// ascending pattern number, and the code below only chooses how to get that
// number fast: for squared Euclidean from whole-number cluster totals while
// they prove it exact, otherwise by walking the cluster's members in order,
// and in phase 2 from a kept sum while its cluster has not changed.
#include "korveld/relocation.h"

#include <algorithm>
#include <vector>

#include "cluster_members.h"
#include "link_sum_cache.h"
#include "link_sum_kernels.h"
#include "whole_number_totals.h"

namespace korveld {

struct RelocationScratch {
  explicit RelocationScratch(int patternCount)
      : members(patternCount, kMaxClusters),
        cache(patternCount, kMaxClusters),
        linkSum(kMaxClusters + 1, 0.0f),
        orderedLinkSum(kMaxClusters + 1, 0.0f),
        pairSum(kMaxClusters + 1, 0.0f) {
    // One sum per cluster and the few of the patterns examined next.
    tasks.reserve(kMaxClusters + 8);
  }

  // Kept in order for every coefficient at the start; followed through the
  // moves only where the member walks read them (not under squared
  // Euclidean, whose totals do the work).
  ClusterMembers members;
  WholeNumberTotals totals;
  LinkSumCache cache;
  std::vector<float> linkSum;         // linkSum(k), k = 1..NC
  std::vector<float> orderedLinkSum;  // every cluster summed over all patterns
  std::vector<float> pairSum;         // pair sums of the start partition
  std::vector<MemberSumTask> tasks;
};

RelocationWorkspace::RelocationWorkspace(int patternCount)
    : scratch_(std::make_unique<RelocationScratch>(std::max(patternCount, 0))) {}

RelocationWorkspace::~RelocationWorkspace() = default;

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
                           const CoefficientTable& coefficients, RelocationScratch& scratch) {
  const bool wholeNumbers = coefficients.wholeNumbers();
  float* pairSum = scratch.pairSum.data();
  // The clusters before the first empty one count; their pair sums that the
  // totals do not give exactly are summed side by side.
  int counted = 0;
  scratch.tasks.clear();
  for (int k = 1; k <= partition.clusterCount && scratch.members.of(k).size > 0; ++k) {
    counted = k;
    const ClusterRows members = scratch.members.of(k);
    if (members.size < 2) continue;
    const std::int64_t exactSum = wholeNumbers ? scratch.totals.exactPairSum(k) : -1;
    if (exactSum >= 0) {
      pairSum[k] = static_cast<float>(exactSum);
    } else {
      scratch.tasks.push_back({members, &pairSum[k]});
    }
  }
  if (!scratch.tasks.empty())
    linkSumKernels().pairs(linkSumInputOf(patterns, coefficients), scratch.tasks);

  partition.homogeneity = 0.0f;
  for (int k = 1; k <= counted; ++k) {
    partition.diameter[k] = 0.0f;
    const ClusterRows members = scratch.members.of(k);
    std::int32_t cases = 0;
    for (std::size_t p = 0; p < members.size; ++p) {
      cases = wrappingAdd(cases, patterns.caseCount(members.pattern[p]));
    }
    if (members.size > 1) {
      partition.diameter[k] = static_cast<float>(pairSum[k] / asReal(cases));
      partition.homogeneity = roundedSum(partition.homogeneity, partition.diameter[k]);
    }
    partition.clusterCases[k] = cases;
  }
  if (counted < partition.clusterCount) {
    partition.diameter[counted + 1] = 0.0f;
    return false;
  }
  return true;
}

// linkSum(k) for k = 1..NC of pattern i under squared Euclidean: from the
// totals where they are exact, the rest summed over all patterns in order.
void wholeNumberLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients,
                         const std::int32_t* cluster, int nc, int i, RelocationScratch& scratch) {
  float* linkSum = scratch.linkSum.data();
  bool exact[kMaxClusters + 1];
  if (scratch.totals.linkSums(patterns.row(i), linkSum, exact)) return;
  float* ordered = scratch.orderedLinkSum.data();
  std::fill(ordered + 1, ordered + nc + 1, 0.0f);
  linkSumKernels().allPatterns(linkSumInputOf(patterns, coefficients), patterns.patternCount(),
                               cluster, i, ordered);
  for (int k = 1; k <= nc; ++k) {
    if (!exact[k]) linkSum[k] = ordered[k];
  }
}

// linkSum(k) for k = 1..NC of pattern i: kept sums of unchanged clusters,
// the others summed over their members and kept.
//
// Each sum is one chain of dependent binary32 adds, and the loops run up to
// four chains side by side. So that they have enough chains, the stale link
// sums of the patterns examined next are summed along; they are kept like
// any other and are used if their cluster is still unchanged when those
// patterns come up, which, away from the first moves, it mostly is.
void memberLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients, int nc,
                    int i, RelocationScratch& scratch) {
  constexpr std::size_t kEnoughSums = 4;
  constexpr int kLookAhead = 3;
  float* linkSum = scratch.linkSum.data();
  auto& tasks = scratch.tasks;
  tasks.clear();
  for (int k = 1; k <= nc; ++k) {
    if (!scratch.cache.find(i, k, linkSum[k]))
      tasks.push_back({scratch.members.of(k), &linkSum[k], i});
  }
  if (tasks.empty()) return;
  const std::size_t own = tasks.size();

  const int m = patterns.patternCount();
  float ahead[kEnoughSums];
  int aheadCluster[kEnoughSums];
  int next = i;
  for (int step = 0; step < kLookAhead && tasks.size() < kEnoughSums; ++step) {
    next = next == m ? 1 : next + 1;
    if (next == i) break;
    for (int k = 1; k <= nc && tasks.size() < kEnoughSums; ++k) {
      float kept;
      if (scratch.cache.find(next, k, kept)) continue;
      const std::size_t slot = tasks.size() - own;
      aheadCluster[slot] = k;
      tasks.push_back({scratch.members.of(k), &ahead[slot], next});
    }
  }

  linkSumKernels().members(linkSumInputOf(patterns, coefficients), tasks);
  for (std::size_t t = 0; t < own; ++t) {
    scratch.cache.keep(i, static_cast<int>(tasks[t].sum - linkSum), *tasks[t].sum);
  }
  for (std::size_t t = own; t < tasks.size(); ++t) {
    scratch.cache.keep(tasks[t].anchor, aheadCluster[t - own], ahead[t - own]);
  }
}

}  // namespace

void relocate(Partition& partition, const PatternTable& patterns,
              const CoefficientTable& coefficients, RelocationWorkspace& workspace) {
  RelocationScratch& scratch = workspace.scratch();
  const int m = patterns.patternCount();
  const int nc = partition.clusterCount;
  std::int32_t* cluster = partition.cluster.data();
  const bool wholeNumbers = coefficients.wholeNumbers();
  scratch.members.assign(patterns, cluster, nc);
  if (wholeNumbers) scratch.totals.assign(patterns, cluster, nc);
  if (!computeStartCriterion(partition, patterns, coefficients, scratch)) return;
  if (nc == 1) return;
  if (!wholeNumbers) scratch.cache.restart(nc);

  std::int32_t* clusterCases = partition.clusterCases.data();
  float* diameter = partition.diameter.data();
  float* linkSum = scratch.linkSum.data();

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

    if (wholeNumbers) {
      wholeNumberLinkSums(patterns, coefficients, cluster, nc, i, scratch);
    } else {
      memberLinkSums(patterns, coefficients, nc, i, scratch);
    }

    const double casesValue = static_cast<double>(cases);
    const float reducedDiameter =
        static_cast<float>((asReal(clusterCases[from]) * diameter[from] - linkSum[from]) /
                           (asReal(clusterCases[from]) - casesValue));
    const float gain = static_cast<float>(static_cast<double>(diameter[from]) - reducedDiameter);

    float bestCost = 1.0e30f;
    float bestGrownDiameter = 0.0f;
    int target = 0;
    for (int k = 1; k <= nc; ++k) {
      if (k == from) continue;
      const float grownDiameter =
          static_cast<float>((asReal(clusterCases[k]) * diameter[k] + linkSum[k]) /
                             (casesValue + asReal(clusterCases[k])));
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
      if (wholeNumbers) {
        scratch.totals.move(patterns.row(i), from, target);
      } else {
        scratch.members.move(patterns, i, from, target);
        scratch.cache.renew(from);
        scratch.cache.renew(target);
      }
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
