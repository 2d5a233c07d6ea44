// The sums from the whole-number totals, or from the member walks of the
// dissimilarity over the items both patterns answered, shared out over
// threads by blocks of patterns.
#include "case_dissimilarity_sums.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "cluster_members.h"
#include "korveld/exact_criterion.h"
#include "pairwise_kernels.h"
#include "whole_number_totals.h"

namespace korveld {

namespace {

// Patterns whose sums one walk takes at a time: enough tasks to keep the
// walk's lanes full, few enough that a thread's share stays even.
constexpr int kBlockPatterns = 64;

void wholeNumberSums(const PatternTable& patterns, std::span<const std::int32_t> cluster,
                     int clusterCount, CaseDissimilaritySums& sums) {
  WholeNumberTotals totals;
  totals.assign(patterns, cluster.data(), clusterCount);
  std::vector<std::int64_t> caseDiffers(static_cast<std::size_t>(clusterCount) + 1, 0);
  for (int i = 1; i <= patterns.patternCount(); ++i) {
    totals.caseDiffers(patterns.row(i), caseDiffers.data());
    for (int k = 1; k <= clusterCount; ++k) sums.at(i, k) = static_cast<double>(caseDiffers[k]);
  }
}

// The blocks of patterns handed out one after the other to every thread that
// asks, the calling one included; each block's sums are written by one
// thread only, and the same whichever.
class BlockWalk {
 public:
  BlockWalk(const PatternTable& patterns, std::span<const std::int32_t> cluster, int clusterCount,
            int idist, CaseDissimilaritySums& sums)
      : patterns_(patterns),
        clusterCount_(clusterCount),
        members_(patterns.patternCount(), clusterCount),
        unitRows_(patterns.rows(), patterns.rows() + patterns.patternCount() + 1),
        input_(pairwiseInputOf(patterns, idist)),
        sums_(sums) {
    members_.assign(patterns, cluster.data(), clusterCount, true);
    // The walks multiply each coefficient by the case counts of both
    // patterns; with the anchor's count 1 the term is the coefficient times
    // the member's count alone, as a case of the anchor sees the cluster.
    for (PackedPattern& row : unitRows_) row.caseCountValue = 1.0;
    input_.rows = unitRows_.data();
  }

  // A thread's list of tasks, made before the threads start, so that a
  // thread allocates nothing.
  std::vector<PairwiseSumTask> taskList() const {
    std::vector<PairwiseSumTask> tasks;
    tasks.reserve(static_cast<std::size_t>(kBlockPatterns) * clusterCount_);
    return tasks;
  }

  void work(std::vector<PairwiseSumTask>& tasks) {
    const int m = patterns_.patternCount();
    for (;;) {
      const int first = nextBlock_.fetch_add(kBlockPatterns);
      if (first > m) return;
      tasks.clear();
      for (int i = first; i <= std::min(m, first + kBlockPatterns - 1); ++i) {
        for (int k = 1; k <= clusterCount_; ++k) {
          tasks.push_back({members_.of(k), &sums_.at(i, k), i});
        }
      }
      pairwiseKernels().members(input_, tasks);
    }
  }

 private:
  const PatternTable& patterns_;
  int clusterCount_;
  ClusterMembers members_;
  std::vector<PackedPattern> unitRows_;
  PairwiseInput input_;
  CaseDissimilaritySums& sums_;
  std::atomic<int> nextBlock_{1};
};

void walkedSums(const PatternTable& patterns, std::span<const std::int32_t> cluster,
                int clusterCount, int idist, int threads, CaseDissimilaritySums& sums) {
  BlockWalk walk(patterns, cluster, clusterCount, idist, sums);
  const int blocks = (patterns.patternCount() + kBlockPatterns - 1) / kBlockPatterns;
  const int helpers = std::clamp(threads, 1, std::max(blocks, 1)) - 1;
  std::vector<std::vector<PairwiseSumTask>> taskLists;
  for (int t = 0; t <= helpers; ++t) taskLists.push_back(walk.taskList());
  std::vector<std::thread> workers;
  try {
    for (int t = 1; t <= helpers; ++t) {
      workers.emplace_back(
          [&walk, &tasks = taskLists[static_cast<std::size_t>(t)]] { walk.work(tasks); });
    }
  } catch (const std::exception&) {
    // Out of threads: those made so far and this one share the blocks.
  }
  walk.work(taskLists[0]);
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

CaseDissimilaritySums::CaseDissimilaritySums(int patternCount, int clusterCount)
    : clusterCount_(clusterCount),
      sums_((static_cast<std::size_t>(std::max(patternCount, 0)) + 1) *
                (static_cast<std::size_t>(std::max(clusterCount, 0)) + 1),
            0.0) {}

CaseDissimilaritySums caseDissimilaritySums(const PatternTable& patterns,
                                            std::span<const std::int32_t> cluster, int clusterCount,
                                            int idist, int threads) {
  CaseDissimilaritySums sums(patterns.patternCount(), clusterCount);
  if (exactFromWholeNumberTotals(patterns, idist)) {
    wholeNumberSums(patterns, cluster, clusterCount, sums);
  } else {
    walkedSums(patterns, cluster, clusterCount, idist, threads, sums);
  }
  return sums;
}

}  // namespace korveld
