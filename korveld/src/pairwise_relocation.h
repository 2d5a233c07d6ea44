// The relocation of a run with missing answers: the exchange of single
// patterns of the complete patterns' relocation (the same start partitions,
// order of examination, choice of move, ties and stopping rule), with the
// dissimilarity over the items both patterns answered and every sum,
// diameter and criterion in binary64.
#pragma once

#include <atomic>
#include <vector>

#include "cluster_members.h"
#include "korveld/partition.h"
#include "korveld/pattern_table.h"
#include "link_sum_cache.h"
#include "pairwise_kernels.h"

namespace korveld {

// Scratch tables of relocatePairwise, allocated once per worker.
struct PairwiseScratch {
  explicit PairwiseScratch(int patternCount);

  ClusterMembers members;
  LinkSumCache<double> cache;
  std::vector<double> linkSum;  // linkSum(k), k = 1..NC
  std::vector<double> pairSum;  // pair sums of the start partition
  std::vector<PairwiseSumTask> tasks;
};

// Completes the partition's cluster, clusterCases, runningDiameter and
// runningHomogeneity as relocate does (the binary32 fields are left to the
// caller). Stops at its next examination when cancel is set and true.
void relocatePairwise(Partition& partition, const PatternTable& patterns, int idist,
                      PairwiseScratch& scratch, const std::atomic<bool>* cancel);

}  // namespace korveld
