// The link sums of an examined pattern from walks over the clusters'
// members, reusing the sums kept while their cluster has not changed: the
// part of an examination shared by complete patterns (binary32) and runs
// with missing answers (binary64).
//
// Each sum is one chain of dependent adds, and the loops run up to four
// chains side by side. So that they have enough chains, the stale link sums
// of the patterns examined next are summed along; they are kept like any
// other and are used if their cluster is still unchanged when those
// patterns come up, which, away from the first moves, it mostly is.
#pragma once

#include <cstddef>
#include <vector>

#include "cluster_members.h"
#include "link_sum_cache.h"
#include "summing_lanes.h"

namespace korveld {

// linkSum(k) for k = 1..NC of pattern i. sumMembers(tasks) sums each task
// over its members, as the kernels' `members` loop does.
template <class Value, class SumMembers>
void memberLinkSums(const ClusterMembers& members, LinkSumCache<Value>& cache,
                    std::vector<MemberSum<Value>>& tasks, Value* linkSum, int patternCount, int nc,
                    int i, SumMembers sumMembers) {
  constexpr std::size_t kEnoughSums = 4;
  constexpr int kLookAhead = 3;
  tasks.clear();
  for (int k = 1; k <= nc; ++k) {
    if (!cache.find(i, k, linkSum[k])) tasks.push_back({members.of(k), &linkSum[k], i});
  }
  if (tasks.empty()) return;
  const std::size_t own = tasks.size();

  Value ahead[kEnoughSums];
  int aheadCluster[kEnoughSums];
  int next = i;
  for (int step = 0; step < kLookAhead && tasks.size() < kEnoughSums; ++step) {
    next = next == patternCount ? 1 : next + 1;
    if (next == i) break;
    for (int k = 1; k <= nc && tasks.size() < kEnoughSums; ++k) {
      Value kept;
      if (cache.find(next, k, kept)) continue;
      const std::size_t slot = tasks.size() - own;
      aheadCluster[slot] = k;
      tasks.push_back({members.of(k), &ahead[slot], next});
    }
  }

  sumMembers(tasks);
  for (std::size_t t = 0; t < own; ++t) {
    cache.keep(i, static_cast<int>(tasks[t].sum - linkSum), *tasks[t].sum);
  }
  for (std::size_t t = own; t < tasks.size(); ++t) {
    cache.keep(tasks[t].anchor, aheadCluster[t - own], ahead[t - own]);
  }
}

}  // namespace korveld
