// The summing loops and their run-time choice.
#include "link_sum_kernels.h"

#include <algorithm>

namespace korveld {

namespace {

#define KORVELD_INLINE __attribute__((always_inline)) inline

// The pattern whose dissimilarities are summed, prepared for the loops:
// differ = codeSum(i) + codeSum(j) - 2 both, so the table index
// both * stride + differ is base + both * (stride - 2) + codeSum(j).
struct Anchor {
  std::uint64_t word0;
  std::uint64_t word1;
  double cases;
  const float* base;
  int bothStep;
};

KORVELD_INLINE Anchor anchorOf(const LinkSumInput& input, int i) {
  const PackedPattern& row = input.rows[i];
  return {row.words[0], row.words[1], row.caseCountValue,
          input.coefficients->data() + row.codeSum, input.coefficients->stride() - 2};
}

// dissimilarity(i, j) for the anchor i, multiplied in the same order as
// dissimilarity() and so the same number.
template <bool kWide>
KORVELD_INLINE float term(const PackedPattern* rows, const Anchor& anchor, int j) {
  const PackedPattern& other = rows[j];
  int both = __builtin_popcountll(anchor.word0 & other.words[0]);
  if constexpr (kWide) both += __builtin_popcountll(anchor.word1 & other.words[1]);
  const float coefficient = anchor.base[both * anchor.bothStep + other.codeSum];
  return static_cast<float>(anchor.cases * static_cast<double>(coefficient) * other.caseCountValue);
}

template <bool kWide>
KORVELD_INLINE void allPatternsLoop(const LinkSumInput& input, int patternCount,
                                    const std::int32_t* cluster, int i, float* linkSum) {
  const Anchor anchor = anchorOf(input, i);
  auto add = [&](int j) {
    float& sum = linkSum[cluster[j]];
    sum = sum + term<kWide>(input.rows, anchor, j);
  };
  for (int j = 1; j < i; ++j) add(j);
  for (int j = i + 1; j <= patternCount; ++j) add(j);
}

// One running sum over up to two runs of member numbers: a cluster's
// members, or those before and those after the anchor in its own cluster.
struct Lane {
  const std::int32_t* next;
  const std::int32_t* end;
  const std::int32_t* laterNext;
  const std::int32_t* laterEnd;
  float sum;
  float* out;

  KORVELD_INLINE bool hasMore() {
    if (next == end && laterNext != nullptr) {
      next = laterNext;
      end = laterEnd;
      laterNext = nullptr;
    }
    return next != end;
  }
};

KORVELD_INLINE Lane laneOf(const MemberSumTask& task, int i) {
  const std::int32_t* begin = task.members.data();
  const std::int32_t* end = begin + task.members.size();
  const std::int32_t* self = std::lower_bound(begin, end, i);
  if (self != end && *self == i) return {begin, self, self + 1, end, 0.0f, task.sum};
  return {begin, end, nullptr, nullptr, 0.0f, task.sum};
}

template <bool kWide>
KORVELD_INLINE void runAlone(const PackedPattern* rows, const Anchor& anchor, Lane& lane) {
  while (lane.hasMore()) {
    float sum = lane.sum;
    for (const std::int32_t* p = lane.next; p != lane.end; ++p) sum += term<kWide>(rows, anchor, *p);
    lane.sum = sum;
    lane.next = lane.end;
  }
  *lane.out = lane.sum;
}

// Two independent chains side by side, so that the latency of one binary32
// add does not bound the loop; each chain keeps its own order.
template <bool kWide>
KORVELD_INLINE void runTogether(const PackedPattern* rows, const Anchor& anchor, Lane& a, Lane& b) {
  while (a.hasMore() && b.hasMore()) {
    const std::ptrdiff_t n = std::min(a.end - a.next, b.end - b.next);
    float sumA = a.sum, sumB = b.sum;
    for (std::ptrdiff_t t = 0; t < n; ++t) {
      sumA += term<kWide>(rows, anchor, a.next[t]);
      sumB += term<kWide>(rows, anchor, b.next[t]);
    }
    a.sum = sumA;
    b.sum = sumB;
    a.next += n;
    b.next += n;
  }
  runAlone<kWide>(rows, anchor, a);
  runAlone<kWide>(rows, anchor, b);
}

template <bool kWide>
KORVELD_INLINE void membersLoop(const LinkSumInput& input, int i,
                                std::span<const MemberSumTask> tasks) {
  const Anchor anchor = anchorOf(input, i);
  std::size_t t = 0;
  for (; t + 1 < tasks.size(); t += 2) {
    Lane a = laneOf(tasks[t], i);
    Lane b = laneOf(tasks[t + 1], i);
    runTogether<kWide>(input.rows, anchor, a, b);
  }
  if (t < tasks.size()) {
    Lane a = laneOf(tasks[t], i);
    runAlone<kWide>(input.rows, anchor, a);
  }
}

template <bool kWide>
KORVELD_INLINE float pairsLoop(const LinkSumInput& input, std::span<const std::int32_t> members) {
  float sum = 0.0f;
  const std::size_t n = members.size();
  for (std::size_t p = 0; p + 1 < n; ++p) {
    const Anchor anchor = anchorOf(input, members[p]);
    for (std::size_t q = p + 1; q < n; ++q) sum += term<kWide>(input.rows, anchor, members[q]);
  }
  return sum;
}

// Each kernel, with the choice between L <= 64 and wider patterns made
// outside its loop.
KORVELD_INLINE void allPatternsBody(const LinkSumInput& input, int patternCount,
                                    const std::int32_t* cluster, int i, float* linkSum) {
  if (input.wide) {
    allPatternsLoop<true>(input, patternCount, cluster, i, linkSum);
  } else {
    allPatternsLoop<false>(input, patternCount, cluster, i, linkSum);
  }
}
KORVELD_INLINE void membersBody(const LinkSumInput& input, int i,
                                std::span<const MemberSumTask> tasks) {
  if (input.wide) {
    membersLoop<true>(input, i, tasks);
  } else {
    membersLoop<false>(input, i, tasks);
  }
}
KORVELD_INLINE float pairsBody(const LinkSumInput& input, std::span<const std::int32_t> members) {
  return input.wide ? pairsLoop<true>(input, members) : pairsLoop<false>(input, members);
}

#if defined(__x86_64__) || defined(__i386__)
#define KORVELD_POPCOUNT __attribute__((target("popcnt")))
KORVELD_POPCOUNT void allPatternsPopcount(const LinkSumInput& input, int patternCount,
                                          const std::int32_t* cluster, int i, float* linkSum) {
  allPatternsBody(input, patternCount, cluster, i, linkSum);
}
KORVELD_POPCOUNT void membersPopcount(const LinkSumInput& input, int i,
                                      std::span<const MemberSumTask> tasks) {
  membersBody(input, i, tasks);
}
KORVELD_POPCOUNT float pairsPopcount(const LinkSumInput& input,
                                     std::span<const std::int32_t> members) {
  return pairsBody(input, members);
}
#endif

void allPatternsPortable(const LinkSumInput& input, int patternCount, const std::int32_t* cluster,
                         int i, float* linkSum) {
  allPatternsBody(input, patternCount, cluster, i, linkSum);
}
void membersPortable(const LinkSumInput& input, int i, std::span<const MemberSumTask> tasks) {
  membersBody(input, i, tasks);
}
float pairsPortable(const LinkSumInput& input, std::span<const std::int32_t> members) {
  return pairsBody(input, members);
}

// Chosen once at run time, not through an ifunc resolver: a resolver runs
// while the program is being loaded, before a thread sanitizer runtime is
// ready, and crashes such a build at start.
LinkSumKernels chooseKernels() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("popcnt")) return {allPatternsPopcount, membersPopcount, pairsPopcount};
#endif
  return {allPatternsPortable, membersPortable, pairsPortable};
}

}  // namespace

const LinkSumKernels& linkSumKernels() {
  static const LinkSumKernels kernels = chooseKernels();
  return kernels;
}

}  // namespace korveld
