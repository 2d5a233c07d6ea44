// Phase 1 (criterion of the start partition) and phase 2 (exchange of
// single patterns) in binary64, and the criterion of a partition computed
// afresh the same way.
//
// Every link sum and pair sum is the binary64 sum of its dissimilarities in
// ascending pattern number, walked over the cluster's members; in phase 2 a
// link sum is taken from a kept one while its cluster has not changed.
#include "pairwise_relocation.h"

#include "examination_order.h"
#include "korveld/relocation.h"
#include "member_link_sums.h"
#include "move_choice.h"

namespace korveld {

PairwiseScratch::PairwiseScratch(int patternCount)
    : members(patternCount, kMaxClusters),
      cache(patternCount, kMaxClusters),
      linkSum(kMaxClusters + 1, 0.0),
      pairSum(kMaxClusters + 1, 0.0) {
  // One sum per cluster and the few of the patterns examined next.
  tasks.reserve(kMaxClusters + 8);
}

namespace {

// The pair sums of clusters 1..lastCluster that have two members or more,
// summed side by side.
void sumPairs(const PairwiseInput& input, const ClusterMembers& members, int lastCluster,
              double* pairSum, std::vector<PairwiseSumTask>& tasks) {
  tasks.clear();
  for (int k = 1; k <= lastCluster; ++k) {
    if (members.of(k).size > 1) tasks.push_back({members.of(k), &pairSum[k]});
  }
  if (!tasks.empty()) pairwiseKernels().pairs(input, tasks);
}

// The diameter of cluster k from its pair sum, and its cases.
double diameterOf(const PatternTable& patterns, const ClusterRows& members, double pairSum,
                  std::int32_t& cases) {
  cases = 0;
  for (std::size_t p = 0; p < members.size; ++p) {
    cases = wrappingAdd(cases, patterns.caseCount(members.pattern[p]));
  }
  return members.size > 1 ? pairSum / static_cast<double>(cases) : 0.0;
}

// Returns false when a cluster is empty (NC greater than M), which ends the
// relocation with the criterion summed so far.
bool computeStartCriterion(Partition& partition, const PatternTable& patterns,
                           const PairwiseInput& input, PairwiseScratch& scratch) {
  int counted = 0;
  while (counted < partition.clusterCount && scratch.members.of(counted + 1).size > 0) ++counted;
  sumPairs(input, scratch.members, counted, scratch.pairSum.data(), scratch.tasks);
  partition.runningHomogeneity = 0.0;
  for (int k = 1; k <= counted; ++k) {
    partition.runningDiameter[k] =
        diameterOf(patterns, scratch.members.of(k), scratch.pairSum[k], partition.clusterCases[k]);
    partition.runningHomogeneity += partition.runningDiameter[k];
  }
  if (counted < partition.clusterCount) {
    partition.runningDiameter[counted + 1] = 0.0;
    return false;
  }
  return true;
}

}  // namespace

void relocatePairwise(Partition& partition, const PatternTable& patterns, int idist,
                      PairwiseScratch& scratch, const std::atomic<bool>* cancel) {
  const int m = patterns.patternCount();
  const int nc = partition.clusterCount;
  std::int32_t* cluster = partition.cluster.data();
  const PairwiseInput input = pairwiseInputOf(patterns, idist);
  scratch.members.assign(patterns, cluster, nc, true);
  if (!computeStartCriterion(partition, patterns, input, scratch)) return;
  if (nc == 1) return;
  scratch.cache.restart(nc);

  std::int32_t* clusterCases = partition.clusterCases.data();
  double* diameter = partition.runningDiameter.data();
  double* linkSum = scratch.linkSum.data();
  auto sumMembers = [&](std::span<const PairwiseSumTask> tasks) {
    pairwiseKernels().members(input, tasks);
  };

  examineInTurn(patterns, cluster, clusterCases, cancel, [&](int i, int from, std::int32_t cases) {
    memberLinkSums(scratch.members, scratch.cache, scratch.tasks, linkSum, m, nc, i, sumMembers);
    const MoveChoice<double> choice = chooseMove(clusterCases, diameter, linkSum, nc, from, cases);
    if (choice.moves) {
      makeMove(choice, i, from, cases, cluster, clusterCases, diameter,
               partition.runningHomogeneity);
      scratch.members.move(patterns, i, from, choice.target);
      scratch.cache.renew(from);
      scratch.cache.renew(choice.target);
    }
    return choice.moves;
  });
}

ExactCriterionValues exactCriterionOverPairs(const PatternTable& patterns,
                                             const Partition& partition, int idist) {
  const int nc = partition.clusterCount;
  ClusterMembers members(patterns.patternCount(), nc);
  members.assign(patterns, partition.cluster.data(), nc, true);
  std::vector<double> pairSum(static_cast<std::size_t>(nc) + 1, 0.0);
  std::vector<PairwiseSumTask> tasks;
  sumPairs(pairwiseInputOf(patterns, idist), members, nc, pairSum.data(), tasks);
  ExactCriterionValues criterion;
  criterion.diameter.assign(static_cast<std::size_t>(nc) + 1, 0.0);
  for (int k = 1; k <= nc; ++k) {
    std::int32_t cases = 0;
    criterion.diameter[k] = diameterOf(patterns, members.of(k), pairSum[k], cases);
    criterion.homogeneity += criterion.diameter[k];
  }
  return criterion;
}

}  // namespace korveld
