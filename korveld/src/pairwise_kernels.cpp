// The terms of the binary64 sums of a run with missing answers, one at a
// time and eight at a time, and the hook a test reaches them through. The
// walks over a cluster's members and the choice of variant are those of
// member_walks.h.
#include "pairwise_kernels.h"

#include <bit>
#include <cstddef>

#include "korveld/link_sum_loops.h"
#include "korveld/pairwise_dissimilarity.h"
#include "member_walks.h"
#include "vector_intrinsics.h"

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

// The binary64 sums of a run with missing answers, as the member walks take
// them.
struct PairwiseFamily {
  using Input = PairwiseInput;
  using Value = double;
  using Anchor = PairwiseAnchor;
  using Kernels = PairwiseKernels;

  KORVELD_INLINE static Anchor anchorOf(const Input& input, int i) {
    const PackedPattern& row = input.rows[i];
    const AnsweredItems& answered = input.answered[i];
    return {row.words[0], row.words[1], answered.words[0], answered.words[1], row.caseCountValue};
  }
  KORVELD_INLINE static Anchor anchorAt(const Input& /*input*/, const ClusterRows& rows,
                                        std::size_t t) {
    return {rows.word0[t], rows.word1[t], rows.answered0[t], rows.answered1[t], rows.cases[t]};
  }

  // Terms of members first..first+count-1 into out, one at a time.
  struct ScalarTerms {
    template <bool kWide>
    KORVELD_INLINE static void of(const Input& input, const Anchor& anchor, const ClusterRows& rows,
                                  std::size_t first, std::size_t count, double* out) {
      for (std::size_t t = first; t < first + count; ++t)
        *out++ = term<kWide>(input, anchor, rows, t);
    }
  };
#if defined(__x86_64__)
  struct VectorTerms;
#endif

  template <template <auto> class Compiled, class Terms>
  static constexpr Kernels kernels() {
    using Walks = MemberWalks<PairwiseFamily, Terms>;
    return {Compiled<&Walks::members>::run, Compiled<&Walks::pairs>::run,
            Compiled<&Walks::terms>::run};
  }
};

#if defined(__x86_64__)
// The same terms eight at a time, with the operations of
// pairwiseCoefficient and pairwiseTerm in the same order: the counts are
// small whole numbers, exact in binary64, and every division, square root
// and product is rounded as the scalar one is. A lane whose divisor is 0
// divides all the same and takes the value for that case instead.
struct PairwiseFamily::VectorTerms {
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

}  // namespace

const PairwiseKernels& pairwiseKernels() { return kernelsInUse<PairwiseFamily>(); }

void pairwiseWalkTerms(const PatternTable& patterns, int idist, int i, std::span<double> terms) {
  const ClusterMembers members = ClusterMembers::wholeTable(patterns, true);
  pairwiseKernels().terms(pairwiseInputOf(patterns, idist), i, members.of(1), terms.data());
}

}  // namespace korveld
