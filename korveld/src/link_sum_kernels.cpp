// The summing loops, their run-time choice and the hooks tests and
// benchmarks reach them through.
#include "link_sum_kernels.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// GCC 12's AVX-512 headers build some intrinsics on _mm512_undefined_*()
// values and then warn, once inlined here, that those may be used
// uninitialised: a false alarm of that compiler (later ones do not say it),
// silenced for this file alone so that the build stays warning-free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "korveld/link_sum_loops.h"
#include "loop_choice.h"

namespace korveld {

namespace {

// The pattern whose dissimilarities are summed, prepared for the loops:
// differ = codeSum(i) + codeSum(j) - 2 both, so the table index
// both * stride + differ is base + both * (stride - 2) + codeSum(j).
struct Anchor {
  std::uint64_t word0;
  std::uint64_t word1;
  double cases;
  const float* base;
  int bothStep;
  std::int32_t codeSum;
  int idist;
  float variables;  // L
  bool smallCounts;
};

KORVELD_INLINE Anchor anchorOf(const LinkSumInput& input, std::uint64_t word0, std::uint64_t word1,
                               std::int32_t codeSum, double cases) {
  const CoefficientTable& coefficients = *input.coefficients;
  return {word0,
          word1,
          cases,
          coefficients.data() + codeSum,
          coefficients.stride() - 2,
          codeSum,
          coefficients.idist(),
          static_cast<float>(coefficients.variableCount()),
          input.smallCounts};
}

KORVELD_INLINE Anchor anchorOf(const LinkSumInput& input, int i) {
  const PackedPattern& row = input.rows[i];
  return anchorOf(input, row.words[0], row.words[1], row.codeSum, row.caseCountValue);
}

// dissimilarity(anchor, j), multiplied in the same order as dissimilarity()
// and so the same number.
template <bool kWide>
KORVELD_INLINE float term(const Anchor& anchor, std::uint64_t word0, std::uint64_t word1,
                          std::int32_t codeSum, double cases) {
  int both = __builtin_popcountll(anchor.word0 & word0);
  if constexpr (kWide) both += __builtin_popcountll(anchor.word1 & word1);
  const float coefficient = anchor.base[both * anchor.bothStep + codeSum];
  return static_cast<float>(anchor.cases * static_cast<double>(coefficient) * cases);
}

// Terms of members first..first+count-1 into out, one at a time.
struct ScalarTerms {
  template <bool kWide>
  KORVELD_INLINE static void of(const Anchor& anchor, const ClusterRows& rows, std::size_t first,
                                std::size_t count, float* out) {
    for (std::size_t t = first; t < first + count; ++t) {
      *out++ = term<kWide>(anchor, rows.word0[t], rows.word1[t], rows.codeSum[t], rows.cases[t]);
    }
  }
};

#if defined(__x86_64__)
// The same terms eight at a time. The coefficient is computed, not looked
// up (gathers are slow): every coefficient is a quotient or square root of
// whole numbers below 2^24, whose binary32 result equals the binary64 result
// rounded to binary32, as the table holds it. The products are done in
// binary64 in the same order as the scalar term.
struct Avx512Terms {
  template <bool kWide>
  KORVELD_AVX512 static void of(const Anchor& anchor, const ClusterRows& rows, std::size_t first,
                                std::size_t count, float* out) {
    if (anchor.smallCounts) {
      return byCoefficient<kWide, true>(anchor, rows, first, count, out);
    }
    return byCoefficient<kWide, false>(anchor, rows, first, count, out);
  }

  template <bool kWide, bool kSmallCounts>
  KORVELD_AVX512 static void byCoefficient(const Anchor& anchor, const ClusterRows& rows,
                                           std::size_t first, std::size_t count, float* out) {
    switch (anchor.idist) {
      case 0: return run<kWide, kSmallCounts, 0>(anchor, rows, first, count, out);
      case 1: return run<kWide, kSmallCounts, 1>(anchor, rows, first, count, out);
      case 2: return run<kWide, kSmallCounts, 2>(anchor, rows, first, count, out);
      case 3: return run<kWide, kSmallCounts, 3>(anchor, rows, first, count, out);
      default: return run<kWide, kSmallCounts, 4>(anchor, rows, first, count, out);
    }
  }

  template <bool kWide, bool kSmallCounts, int kIdist>
  KORVELD_AVX512 static void run(const Anchor& anchor, const ClusterRows& rows, std::size_t first,
                                 std::size_t count, float* out) {
    const __m512i anchorWord0 = _mm512_set1_epi64(static_cast<long long>(anchor.word0));
    const __m512i anchorWord1 = _mm512_set1_epi64(static_cast<long long>(anchor.word1));
    const __m256i anchorCodeSum = _mm256_set1_epi32(anchor.codeSum);
    const __m256 variables = _mm256_set1_ps(anchor.variables);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m512d anchorCases = _mm512_set1_pd(anchor.cases);
    const __m256 anchorCasesSingle = _mm256_set1_ps(static_cast<float>(anchor.cases));
    std::size_t t = first;
    for (; t + 8 <= first + count; t += 8) {
      __m512i both64 =
          _mm512_popcnt_epi64(_mm512_and_si512(anchorWord0, _mm512_loadu_si512(rows.word0 + t)));
      if constexpr (kWide) {
        both64 = _mm512_add_epi64(both64, _mm512_popcnt_epi64(_mm512_and_si512(
                                              anchorWord1, _mm512_loadu_si512(rows.word1 + t))));
      }
      const __m256i both = _mm512_cvtepi64_epi32(both64);
      const __m256i codeSums = _mm256_add_epi32(
          anchorCodeSum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.codeSum + t)));
      const __m256i differ = _mm256_sub_epi32(codeSums, _mm256_add_epi32(both, both));
      const __m256 differValue = _mm256_cvtepi32_ps(differ);
      __m256 coefficient;
      if constexpr (kIdist == 0) {
        coefficient = _mm256_div_ps(differValue, variables);
      } else if constexpr (kIdist == 1 || kIdist == 2) {
        // Tanimoto divides by either, Dice by either + both = the two code
        // sums; either is 0 only when both code sums are, and gives 1.
        const __m256i either = _mm256_sub_epi32(codeSums, both);
        const __m256 divisor = _mm256_cvtepi32_ps(kIdist == 1 ? either : codeSums);
        const __m256 quotient = _mm256_div_ps(differValue, divisor);
        const __m256 eitherPositive =
            _mm256_castsi256_ps(_mm256_cmpgt_epi32(either, _mm256_setzero_si256()));
        coefficient = _mm256_blendv_ps(one, quotient, eitherPositive);
      } else if constexpr (kIdist == 3) {
        coefficient = _mm256_sqrt_ps(differValue);
      } else {
        coefficient = differValue;
      }
      if constexpr (kSmallCounts) {
        const __m256 counts =
            _mm256_mul_ps(anchorCasesSingle, _mm256_loadu_ps(rows.casesSingle + t));
        _mm256_storeu_ps(out, _mm256_mul_ps(counts, coefficient));
      } else {
        const __m512d product =
            _mm512_mul_pd(_mm512_mul_pd(anchorCases, _mm512_cvtps_pd(coefficient)),
                          _mm512_loadu_pd(rows.cases + t));
        _mm256_storeu_ps(out, _mm512_cvtpd_ps(product));
      }
      out += 8;
    }
    ScalarTerms::of<kWide>(anchor, rows, t, first + count - t, out);
  }
};
#endif

// The link sum of the anchor over one cluster. The anchor's own place in
// its cluster gets the term 0: every sum is at least +0, so adding +0
// leaves it as it is, the same as skipping the anchor.
template <bool kWide, class Terms>
struct LinkLane {
  using Value = float;
  Anchor anchor;
  ClusterRows rows;
  std::size_t next;
  std::size_t anchorAt;  // rows.size when the anchor is not a member

  KORVELD_INLINE bool done() const { return next == rows.size; }
  KORVELD_INLINE std::size_t fill(float* block) {
    const std::size_t count = std::min(kBlock, rows.size - next);
    Terms::template of<kWide>(anchor, rows, next, count, block);
    if (anchorAt >= next && anchorAt < next + count) block[anchorAt - next] = 0.0f;
    next += count;
    return count;
  }
};

// The pair sum of one cluster: the terms of the pairs (p, q), p < q, in
// that order, row p after row p.
template <bool kWide, class Terms>
struct PairLane {
  using Value = float;
  const LinkSumInput* input;
  ClusterRows rows;
  std::size_t p;
  std::size_t q;

  KORVELD_INLINE bool done() const { return p + 1 >= rows.size; }
  KORVELD_INLINE std::size_t fill(float* block) {
    std::size_t filled = 0;
    while (filled < kBlock && !done()) {
      const Anchor anchor =
          anchorOf(*input, rows.word0[p], rows.word1[p], rows.codeSum[p], rows.cases[p]);
      const std::size_t count = std::min(kBlock - filled, rows.size - q);
      Terms::template of<kWide>(anchor, rows, q, count, block + filled);
      filled += count;
      q += count;
      if (q == rows.size) {
        ++p;
        q = p + 1;
      }
    }
    return filled;
  }
};

template <bool kWide>
KORVELD_INLINE void allPatternsLoop(const LinkSumInput& input, int patternCount,
                                    const std::int32_t* cluster, int i, float* linkSum) {
  const Anchor anchor = anchorOf(input, i);
  auto add = [&](int j) {
    const PackedPattern& other = input.rows[j];
    float& sum = linkSum[cluster[j]];
    sum = sum +
          term<kWide>(anchor, other.words[0], other.words[1], other.codeSum, other.caseCountValue);
  };
  for (int j = 1; j < i; ++j) add(j);
  for (int j = i + 1; j <= patternCount; ++j) add(j);
}

template <bool kWide, class Terms>
KORVELD_INLINE void membersLoop(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  sumTasks<LinkLane<kWide, Terms>>(
      tasks.size(),
      [&](std::size_t t, LinkLane<kWide, Terms>& lane) {
        const int i = tasks[t].anchor;
        const ClusterRows& rows = tasks[t].members;
        const std::int32_t* self = std::lower_bound(rows.pattern, rows.pattern + rows.size, i);
        const std::size_t at = static_cast<std::size_t>(self - rows.pattern);
        lane = {anchorOf(input, i), rows, 0, (at < rows.size && *self == i) ? at : rows.size};
      },
      [&](std::size_t t, float sum) { *tasks[t].sum = sum; });
}

template <bool kWide, class Terms>
KORVELD_INLINE void pairsLoop(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  sumTasks<PairLane<kWide, Terms>>(
      tasks.size(),
      [&](std::size_t t, PairLane<kWide, Terms>& lane) {
        lane = {&input, tasks[t].members, 0, 1};
      },
      [&](std::size_t t, float sum) { *tasks[t].sum = sum; });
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
template <class Terms>
KORVELD_INLINE void membersBody(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  if (input.wide) {
    membersLoop<true, Terms>(input, tasks);
  } else {
    membersLoop<false, Terms>(input, tasks);
  }
}
template <class Terms>
KORVELD_INLINE void pairsBody(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  if (input.wide) {
    pairsLoop<true, Terms>(input, tasks);
  } else {
    pairsLoop<false, Terms>(input, tasks);
  }
}

template <class Terms>
KORVELD_INLINE void termsBody(const LinkSumInput& input, int i, const ClusterRows& members,
                              float* out) {
  if (input.wide) {
    Terms::template of<true>(anchorOf(input, i), members, 0, members.size, out);
  } else {
    Terms::template of<false>(anchorOf(input, i), members, 0, members.size, out);
  }
}

#if defined(__x86_64__)
KORVELD_AVX512 void allPatternsAvx512(const LinkSumInput& input, int patternCount,
                                      const std::int32_t* cluster, int i, float* linkSum) {
  allPatternsBody(input, patternCount, cluster, i, linkSum);
}
KORVELD_AVX512 void membersAvx512(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  membersBody<Avx512Terms>(input, tasks);
}
KORVELD_AVX512 void pairsAvx512(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  pairsBody<Avx512Terms>(input, tasks);
}
KORVELD_AVX512 void termsAvx512(const LinkSumInput& input, int i, const ClusterRows& members,
                                float* out) {
  termsBody<Avx512Terms>(input, i, members, out);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
KORVELD_POPCOUNT void allPatternsPopcount(const LinkSumInput& input, int patternCount,
                                          const std::int32_t* cluster, int i, float* linkSum) {
  allPatternsBody(input, patternCount, cluster, i, linkSum);
}
KORVELD_POPCOUNT void membersPopcount(const LinkSumInput& input,
                                      std::span<const MemberSumTask> tasks) {
  membersBody<ScalarTerms>(input, tasks);
}
KORVELD_POPCOUNT void pairsPopcount(const LinkSumInput& input,
                                    std::span<const MemberSumTask> tasks) {
  pairsBody<ScalarTerms>(input, tasks);
}
KORVELD_POPCOUNT void termsPopcount(const LinkSumInput& input, int i, const ClusterRows& members,
                                    float* out) {
  termsBody<ScalarTerms>(input, i, members, out);
}
#endif

void allPatternsPortable(const LinkSumInput& input, int patternCount, const std::int32_t* cluster,
                         int i, float* linkSum) {
  allPatternsBody(input, patternCount, cluster, i, linkSum);
}
void membersPortable(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  membersBody<ScalarTerms>(input, tasks);
}
void pairsPortable(const LinkSumInput& input, std::span<const MemberSumTask> tasks) {
  pairsBody<ScalarTerms>(input, tasks);
}
void termsPortable(const LinkSumInput& input, int i, const ClusterRows& members, float* out) {
  termsBody<ScalarTerms>(input, i, members, out);
}

constexpr LinkSumKernels kPortable{allPatternsPortable, membersPortable, pairsPortable,
                                   termsPortable};
#if defined(__x86_64__) || defined(__i386__)
constexpr LinkSumKernels kPopcount{allPatternsPopcount, membersPopcount, pairsPopcount,
                                   termsPopcount};
#endif
#if defined(__x86_64__)
constexpr LinkSumKernels kAvx512{allPatternsAvx512, membersAvx512, pairsAvx512, termsAvx512};
#endif

}  // namespace

const LinkSumKernels& linkSumKernels() {
  switch (currentLoopKind()) {
#if defined(__x86_64__)
    case LoopKind::avx512: return kAvx512;
#endif
#if defined(__x86_64__) || defined(__i386__)
    case LoopKind::popcount: return kPopcount;
#endif
    default: return kPortable;
  }
}

void accumulateLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients,
                        const std::int32_t* cluster, int i, float* linkSum) {
  linkSumKernels().allPatterns(linkSumInputOf(patterns, coefficients), patterns.patternCount(),
                               cluster, i, linkSum);
}

void memberWalkTerms(const PatternTable& patterns, const CoefficientTable& coefficients, int i,
                     std::span<float> terms) {
  // Every pattern in one cluster: its member rows are the whole table.
  const int m = patterns.patternCount();
  const std::vector<std::int32_t> oneCluster(static_cast<std::size_t>(m) + 1, 1);
  ClusterMembers members(m, 1);
  members.assign(patterns, oneCluster.data(), 1);
  linkSumKernels().terms(linkSumInputOf(patterns, coefficients), i, members.of(1), terms.data());
}

}  // namespace korveld
