// The summing loops of a run with missing answers, their variants and the
// hook a test reaches them through.
#include "pairwise_kernels.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// GCC 12's AVX-512 headers build some intrinsics on _mm512_undefined_*()
// values and then warn, once inlined here, that those may be used
// uninitialised: a false alarm of that compiler, silenced for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "korveld/link_sum_loops.h"
#include "korveld/pairwise_dissimilarity.h"
#include "loop_choice.h"

namespace korveld {

namespace {

// The pattern whose dissimilarities are summed, prepared for the loops.
struct PairwiseAnchor {
  std::uint64_t word0;
  std::uint64_t word1;
  std::uint64_t answered0;
  std::uint64_t answered1;
  double cases;
};

KORVELD_INLINE PairwiseAnchor anchorAt(const ClusterRows& rows, std::size_t t) {
  return {rows.word0[t], rows.word1[t], rows.answered0[t], rows.answered1[t], rows.cases[t]};
}

KORVELD_INLINE PairwiseAnchor anchorOf(const PairwiseInput& input, int i) {
  const PackedPattern& row = input.rows[i];
  const AnsweredItems& answered = input.answered[i];
  return {row.words[0], row.words[1], answered.words[0], answered.words[1], row.caseCountValue};
}

// pairwiseDissimilarity(anchor, member t), through the same functions.
template <bool kWide>
KORVELD_INLINE double term(const PairwiseInput& input, const PairwiseAnchor& anchor,
                           const ClusterRows& rows, std::size_t t) {
  AnsweredPairCounts counts;
  const std::uint64_t answered0 = anchor.answered0 & rows.answered0[t];
  counts.answeredBoth = std::popcount(answered0);
  counts.onesBoth = std::popcount(anchor.word0 & rows.word0[t]);
  counts.differ = std::popcount((anchor.word0 ^ rows.word0[t]) & answered0);
  if constexpr (kWide) {
    const std::uint64_t answered1 = anchor.answered1 & rows.answered1[t];
    counts.answeredBoth += std::popcount(answered1);
    counts.onesBoth += std::popcount(anchor.word1 & rows.word1[t]);
    counts.differ += std::popcount((anchor.word1 ^ rows.word1[t]) & answered1);
  }
  return pairwiseTerm(pairwiseCoefficient(counts, input.variableCount, input.idist), anchor.cases,
                      rows.cases[t]);
}

// Terms of members first..first+count-1 into out, one at a time.
struct ScalarTerms {
  template <bool kWide>
  KORVELD_INLINE static void of(const PairwiseInput& input, const PairwiseAnchor& anchor,
                                const ClusterRows& rows, std::size_t first, std::size_t count,
                                double* out) {
    for (std::size_t t = first; t < first + count; ++t)
      *out++ = term<kWide>(input, anchor, rows, t);
  }
};

#if defined(__x86_64__)
// The same terms eight at a time, with the operations of
// pairwiseCoefficient and pairwiseTerm in the same order: the counts are
// small whole numbers, exact in binary64, and every division, square root
// and product is rounded as the scalar one is. A lane whose divisor is 0
// divides all the same and takes the value for that case instead.
struct Avx512Terms {
  template <bool kWide>
  KORVELD_AVX512 static void of(const PairwiseInput& input, const PairwiseAnchor& anchor,
                                const ClusterRows& rows, std::size_t first, std::size_t count,
                                double* out) {
    switch (input.idist) {
      case 0: return run<kWide, 0>(input, anchor, rows, first, count, out);
      case 1: return run<kWide, 1>(input, anchor, rows, first, count, out);
      case 2: return run<kWide, 2>(input, anchor, rows, first, count, out);
      case 3: return run<kWide, 3>(input, anchor, rows, first, count, out);
      default: return run<kWide, 4>(input, anchor, rows, first, count, out);
    }
  }

  template <bool kWide, int kIdist>
  KORVELD_AVX512 static void run(const PairwiseInput& input, const PairwiseAnchor& anchor,
                                 const ClusterRows& rows, std::size_t first, std::size_t count,
                                 double* out) {
    const __m512i anchorWord0 = _mm512_set1_epi64(static_cast<long long>(anchor.word0));
    const __m512i anchorWord1 = _mm512_set1_epi64(static_cast<long long>(anchor.word1));
    const __m512i anchorAnswered0 = _mm512_set1_epi64(static_cast<long long>(anchor.answered0));
    const __m512i anchorAnswered1 = _mm512_set1_epi64(static_cast<long long>(anchor.answered1));
    const __m512d anchorCases = _mm512_set1_pd(anchor.cases);
    const __m512d variables = _mm512_set1_pd(input.variables);
    const __m512d rootVariables = _mm512_set1_pd(input.rootVariables);
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d zero = _mm512_setzero_pd();
    std::size_t t = first;
    for (; t + 8 <= first + count; t += 8) {
      const __m512i word0 = _mm512_loadu_si512(rows.word0 + t);
      const __m512i answered0 =
          _mm512_and_si512(anchorAnswered0, _mm512_loadu_si512(rows.answered0 + t));
      __m512i n = _mm512_popcnt_epi64(answered0);
      __m512i a = _mm512_popcnt_epi64(_mm512_and_si512(anchorWord0, word0));
      __m512i x =
          _mm512_popcnt_epi64(_mm512_and_si512(_mm512_xor_si512(anchorWord0, word0), answered0));
      if constexpr (kWide) {
        const __m512i word1 = _mm512_loadu_si512(rows.word1 + t);
        const __m512i answered1 =
            _mm512_and_si512(anchorAnswered1, _mm512_loadu_si512(rows.answered1 + t));
        n = _mm512_add_epi64(n, _mm512_popcnt_epi64(answered1));
        a = _mm512_add_epi64(a, _mm512_popcnt_epi64(_mm512_and_si512(anchorWord1, word1)));
        x = _mm512_add_epi64(x, _mm512_popcnt_epi64(_mm512_and_si512(
                                    _mm512_xor_si512(anchorWord1, word1), answered1)));
      }
      const __m512d answeredBoth = _mm512_cvtepi64_pd(n);
      const __m512d onesBoth = _mm512_cvtepi64_pd(a);
      const __m512d differ = _mm512_cvtepi64_pd(x);
      const __mmask8 anyAnswered = _mm512_cmp_pd_mask(answeredBoth, zero, _CMP_GT_OQ);
      __m512d coefficient;
      if constexpr (kIdist == 0) {
        coefficient = _mm512_mask_blend_pd(anyAnswered, one, _mm512_div_pd(differ, answeredBoth));
      } else if constexpr (kIdist == 1 || kIdist == 2) {
        const __m512d ones = kIdist == 1 ? onesBoth : _mm512_add_pd(onesBoth, onesBoth);
        const __m512d divisor = _mm512_add_pd(ones, differ);
        const __mmask8 positive = _mm512_cmp_pd_mask(divisor, zero, _CMP_GT_OQ);
        coefficient = _mm512_mask_blend_pd(positive, one, _mm512_div_pd(differ, divisor));
      } else {
        const __m512d scaled = _mm512_div_pd(_mm512_mul_pd(differ, variables), answeredBoth);
        if constexpr (kIdist == 3) {
          coefficient = _mm512_mask_blend_pd(anyAnswered, rootVariables, _mm512_sqrt_pd(scaled));
        } else {
          coefficient = _mm512_mask_blend_pd(anyAnswered, variables, scaled);
        }
      }
      const __m512d cases = _mm512_mul_pd(anchorCases, _mm512_loadu_pd(rows.cases + t));
      _mm512_storeu_pd(out, _mm512_mul_pd(coefficient, cases));
      out += 8;
    }
    ScalarTerms::of<kWide>(input, anchor, rows, t, first + count - t, out);
  }
};
#endif

// The link sum of the anchor over one cluster. The anchor's own place in
// its cluster gets the term 0: every sum is at least +0, so adding +0
// leaves it as it is, the same as skipping the anchor.
template <bool kWide, class Terms>
struct LinkLane {
  using Value = double;
  const PairwiseInput* input;
  PairwiseAnchor anchor;
  ClusterRows rows;
  std::size_t next;
  std::size_t anchorAt;  // rows.size when the anchor is not a member

  KORVELD_INLINE bool done() const { return next == rows.size; }
  KORVELD_INLINE std::size_t fill(double* block) {
    const std::size_t count = std::min(kBlock, rows.size - next);
    Terms::template of<kWide>(*input, anchor, rows, next, count, block);
    if (anchorAt >= next && anchorAt < next + count) block[anchorAt - next] = 0.0;
    next += count;
    return count;
  }
};

// The pair sum of one cluster: the terms of the pairs (p, q), p < q, in
// that order, row p after row p.
template <bool kWide, class Terms>
struct PairLane {
  using Value = double;
  const PairwiseInput* input;
  ClusterRows rows;
  std::size_t p;
  std::size_t q;

  KORVELD_INLINE bool done() const { return p + 1 >= rows.size; }
  KORVELD_INLINE std::size_t fill(double* block) {
    std::size_t filled = 0;
    while (filled < kBlock && !done()) {
      const std::size_t count = std::min(kBlock - filled, rows.size - q);
      Terms::template of<kWide>(*input, anchorAt(rows, p), rows, q, count, block + filled);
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

template <bool kWide, class Terms>
KORVELD_INLINE void membersLoop(const PairwiseInput& input,
                                std::span<const PairwiseSumTask> tasks) {
  sumTasks<LinkLane<kWide, Terms>>(
      tasks.size(),
      [&](std::size_t t, LinkLane<kWide, Terms>& lane) {
        const int i = tasks[t].anchor;
        const ClusterRows& rows = tasks[t].members;
        const std::int32_t* self = std::lower_bound(rows.pattern, rows.pattern + rows.size, i);
        const std::size_t at = static_cast<std::size_t>(self - rows.pattern);
        lane = {&input, anchorOf(input, i), rows, 0,
                (at < rows.size && *self == i) ? at : rows.size};
      },
      [&](std::size_t t, double sum) { *tasks[t].sum = sum; });
}

template <bool kWide, class Terms>
KORVELD_INLINE void pairsLoop(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks) {
  sumTasks<PairLane<kWide, Terms>>(
      tasks.size(),
      [&](std::size_t t, PairLane<kWide, Terms>& lane) {
        lane = {&input, tasks[t].members, 0, 1};
      },
      [&](std::size_t t, double sum) { *tasks[t].sum = sum; });
}

// Each kernel, with the choice between L <= 64 and wider patterns made
// outside its loop.
template <class Terms>
KORVELD_INLINE void membersBody(const PairwiseInput& input,
                                std::span<const PairwiseSumTask> tasks) {
  if (input.wide) {
    membersLoop<true, Terms>(input, tasks);
  } else {
    membersLoop<false, Terms>(input, tasks);
  }
}
template <class Terms>
KORVELD_INLINE void pairsBody(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks) {
  if (input.wide) {
    pairsLoop<true, Terms>(input, tasks);
  } else {
    pairsLoop<false, Terms>(input, tasks);
  }
}
template <class Terms>
KORVELD_INLINE void termsBody(const PairwiseInput& input, int i, const ClusterRows& members,
                              double* out) {
  if (input.wide) {
    Terms::template of<true>(input, anchorOf(input, i), members, 0, members.size, out);
  } else {
    Terms::template of<false>(input, anchorOf(input, i), members, 0, members.size, out);
  }
}

#if defined(__x86_64__)
KORVELD_AVX512 void membersAvx512(const PairwiseInput& input,
                                  std::span<const PairwiseSumTask> tasks) {
  membersBody<Avx512Terms>(input, tasks);
}
KORVELD_AVX512 void pairsAvx512(const PairwiseInput& input,
                                std::span<const PairwiseSumTask> tasks) {
  pairsBody<Avx512Terms>(input, tasks);
}
KORVELD_AVX512 void termsAvx512(const PairwiseInput& input, int i, const ClusterRows& members,
                                double* out) {
  termsBody<Avx512Terms>(input, i, members, out);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
KORVELD_POPCOUNT void membersPopcount(const PairwiseInput& input,
                                      std::span<const PairwiseSumTask> tasks) {
  membersBody<ScalarTerms>(input, tasks);
}
KORVELD_POPCOUNT void pairsPopcount(const PairwiseInput& input,
                                    std::span<const PairwiseSumTask> tasks) {
  pairsBody<ScalarTerms>(input, tasks);
}
KORVELD_POPCOUNT void termsPopcount(const PairwiseInput& input, int i, const ClusterRows& members,
                                    double* out) {
  termsBody<ScalarTerms>(input, i, members, out);
}
#endif

void membersPortable(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks) {
  membersBody<ScalarTerms>(input, tasks);
}
void pairsPortable(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks) {
  pairsBody<ScalarTerms>(input, tasks);
}
void termsPortable(const PairwiseInput& input, int i, const ClusterRows& members, double* out) {
  termsBody<ScalarTerms>(input, i, members, out);
}

constexpr PairwiseKernels kPortable{membersPortable, pairsPortable, termsPortable};
#if defined(__x86_64__) || defined(__i386__)
constexpr PairwiseKernels kPopcount{membersPopcount, pairsPopcount, termsPopcount};
#endif
#if defined(__x86_64__)
constexpr PairwiseKernels kAvx512{membersAvx512, pairsAvx512, termsAvx512};
#endif

}  // namespace

const PairwiseKernels& pairwiseKernels() {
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

void pairwiseWalkTerms(const PatternTable& patterns, int idist, int i, std::span<double> terms) {
  // Every pattern in one cluster: its member rows are the whole table.
  const int m = patterns.patternCount();
  const std::vector<std::int32_t> oneCluster(static_cast<std::size_t>(m) + 1, 1);
  ClusterMembers members(m, 1);
  members.assign(patterns, oneCluster.data(), 1, true);
  pairwiseKernels().terms(pairwiseInputOf(patterns, idist), i, members.of(1), terms.data());
}

}  // namespace korveld
