// Phase 1 (criterion of the start partition) and phase 2 (exchange of
// single patterns) of the relocation of complete patterns, and the choice
// between it and the relocation of a run with missing answers.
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
#include "examination_order.h"
#include "link_sum_cache.h"
#include "link_sum_kernels.h"
#include "member_link_sums.h"
#include "move_choice.h"
#include "pairwise_relocation.h"
#include "whole_number_totals.h"

namespace korveld {

struct RelocationScratch {
  // A workspace for patterns with missing answers gets no binary32 cache;
  // it would take megabytes that no relocation of such a run reads.
  RelocationScratch(int patternCount, bool missingAnswers)
      : patternCount(patternCount),
        members(patternCount, kMaxClusters),
        cache(missingAnswers ? 0 : patternCount, kMaxClusters),
        linkSum(kMaxClusters + 1, 0.0f),
        orderedLinkSum(kMaxClusters + 1, 0.0f),
        pairSum(kMaxClusters + 1, 0.0f) {
    // One sum per cluster and the few of the patterns examined next.
    tasks.reserve(kMaxClusters + 8);
    if (missingAnswers) pairwise = std::make_unique<PairwiseScratch>(patternCount);
  }

  int patternCount;

  // Kept in order for every coefficient at the start; followed through the
  // moves only where the member walks read them (not under squared
  // Euclidean, whose totals do the work).
  ClusterMembers members;
  WholeNumberTotals totals;
  LinkSumCache<float> cache;
  std::vector<float> linkSum;         // linkSum(k), k = 1..NC
  std::vector<float> orderedLinkSum;  // every cluster summed over all patterns
  std::vector<float> pairSum;         // pair sums of the start partition
  std::vector<MemberSumTask> tasks;
  // The tables of a run with missing answers.
  std::unique_ptr<PairwiseScratch> pairwise;
};

RelocationWorkspace::RelocationWorkspace(int patternCount)
    : scratch_(std::make_unique<RelocationScratch>(std::max(patternCount, 0), false)) {}

RelocationWorkspace::RelocationWorkspace(const PatternTable& patterns)
    : scratch_(std::make_unique<RelocationScratch>(std::max(patterns.patternCount(), 0),
                                                   patterns.hasMissingAnswers())) {}

RelocationWorkspace::~RelocationWorkspace() = default;

namespace {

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
      partition.diameter[k] = static_cast<float>(pairSum[k] / clusterCaseValue<float>(cases));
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

// The relocation of complete patterns in binary32.
void relocateComplete(Partition& partition, const PatternTable& patterns,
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
  auto sumMembers = [&](std::span<const MemberSumTask> tasks) {
    linkSumKernels().members(linkSumInputOf(patterns, coefficients), tasks);
  };

  examineInTurn(
      patterns, cluster, clusterCases, workspace.cancel, [&](int i, int from, std::int32_t cases) {
        if (wholeNumbers) {
          wholeNumberLinkSums(patterns, coefficients, cluster, nc, i, scratch);
        } else {
          memberLinkSums(scratch.members, scratch.cache, scratch.tasks, linkSum, m, nc, i,
                         sumMembers);
        }
        const MoveChoice<float> choice =
            chooseMove(clusterCases, diameter, linkSum, nc, from, cases);
        if (choice.moves) {
          makeMove(choice, i, from, cases, cluster, clusterCases, diameter, partition.homogeneity);
          if (wholeNumbers) {
            scratch.totals.move(patterns.row(i), from, choice.target);
          } else {
            scratch.members.move(patterns, i, from, choice.target);
            scratch.cache.renew(from);
            scratch.cache.renew(choice.target);
          }
        }
        if (workspace.observer != nullptr) {
          workspace.observer->examined(
              Examination{i, from, linkSum, choice.reducedDiameter, choice.gain, choice.target,
                          choice.cost, choice.grownDiameter, choice.moves, partition.homogeneity});
        }
        return choice.moves;
      });
}

}  // namespace

void relocate(Partition& partition, const PatternTable& patterns,
              const CoefficientTable& coefficients, RelocationWorkspace& workspace) {
  const int nc = partition.clusterCount;
  RelocationScratch& scratch = workspace.scratch();
  if (patterns.hasMissingAnswers()) {
    if (!scratch.pairwise)
      scratch.pairwise = std::make_unique<PairwiseScratch>(scratch.patternCount);
    relocatePairwise(partition, patterns, coefficients.idist(), *scratch.pairwise,
                     workspace.cancel);
    // The report prints single precision: each value rounded once.
    for (int k = 1; k <= nc; ++k) {
      partition.diameter[k] = static_cast<float>(partition.runningDiameter[k]);
    }
    partition.homogeneity = static_cast<float>(partition.runningHomogeneity);
    return;
  }
  if (scratch.cache.patternCapacity() < scratch.patternCount) {
    scratch.cache = LinkSumCache<float>(scratch.patternCount, kMaxClusters);
  }
  relocateComplete(partition, patterns, coefficients, workspace);
  for (int k = 1; k <= nc; ++k) partition.runningDiameter[k] = partition.diameter[k];
  partition.runningHomogeneity = partition.homogeneity;
}

}  // namespace korveld
