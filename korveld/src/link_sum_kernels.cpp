// The terms of the binary32 sums of complete patterns, one at a time and
// eight at a time, the ordered loop over all patterns, and the hooks tests
// and benchmarks reach them through. The walks over a cluster's members and
// the choice of variant are those of member_walks.h.
#include "link_sum_kernels.h"

#include <cstddef>

#include "korveld/link_sum_loops.h"
#include "member_walks.h"
#include "vector_intrinsics.h"

namespace korveld {

namespace {

// The pattern whose dissimilarities are summed, prepared for the loops:
// differ = codeSum(i) + codeSum(j) - 2 both, so the table index
// both * stride + differ is base + both * (stride - 2) + codeSum(j).
struct LinkSumAnchor {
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

KORVELD_INLINE LinkSumAnchor makeAnchor(const LinkSumInput& input, std::uint64_t word0,
                                        std::uint64_t word1, std::int32_t codeSum, double cases) {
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

// dissimilarity(anchor, j), multiplied in the same order as dissimilarity()
// and so the same number.
template <bool kWide>
KORVELD_INLINE float term(const LinkSumAnchor& anchor, std::uint64_t word0, std::uint64_t word1,
                          std::int32_t codeSum, double cases) {
  int both = __builtin_popcountll(anchor.word0 & word0);
  if constexpr (kWide) both += __builtin_popcountll(anchor.word1 & word1);
  const float coefficient = anchor.base[both * anchor.bothStep + codeSum];
  return static_cast<float>(anchor.cases * static_cast<double>(coefficient) * cases);
}

// Terms of members first..first+count-1 into out, one at a time.
template <bool kWide>
KORVELD_INLINE void scalarTerms(const LinkSumAnchor& anchor, const ClusterRows& rows,
                                std::size_t first, std::size_t count, float* out) {
  for (std::size_t t = first; t < first + count; ++t) {
    *out++ = term<kWide>(anchor, rows.word0[t], rows.word1[t], rows.codeSum[t], rows.cases[t]);
  }
}

// The binary32 sums of complete patterns, as the member walks take them.
struct LinkSumFamily {
  using Input = LinkSumInput;
  using Value = float;
  using Anchor = LinkSumAnchor;
  using Kernels = LinkSumKernels;

  KORVELD_INLINE static Anchor anchorOf(const Input& input, int i) {
    const PackedPattern& row = input.rows[i];
    return makeAnchor(input, row.words[0], row.words[1], row.codeSum, row.caseCountValue);
  }
  KORVELD_INLINE static Anchor anchorAt(const Input& input, const ClusterRows& rows,
                                        std::size_t t) {
    return makeAnchor(input, rows.word0[t], rows.word1[t], rows.codeSum[t], rows.cases[t]);
  }

  struct ScalarTerms {
    template <bool kWide>
    KORVELD_INLINE static void of(const Input& /*input*/, const Anchor& anchor,
                                  const ClusterRows& rows, std::size_t first, std::size_t count,
                                  float* out) {
      scalarTerms<kWide>(anchor, rows, first, count, out);
    }
  };
#if defined(__x86_64__)
  struct VectorTerms;
#endif

  template <template <auto> class Compiled, class Terms>
  static constexpr Kernels kernels();
};

#if defined(__x86_64__)
// The same terms eight at a time. The coefficient is computed, not looked
// up (gathers are slow): every coefficient is a quotient or square root of
// whole numbers below 2^24, whose binary32 result equals the binary64 result
// rounded to binary32, as the table holds it. The products are done in
// binary64 in the same order as the scalar term.
struct LinkSumFamily::VectorTerms {
  template <bool kWide>
  KORVELD_AVX512 static void of(const LinkSumInput& /*input*/, const LinkSumAnchor& anchor,
                                const ClusterRows& rows, std::size_t first, std::size_t count,
                                float* out) {
    if (anchor.smallCounts) {
      return byCoefficient<kWide, true>(anchor, rows, first, count, out);
    }
    return byCoefficient<kWide, false>(anchor, rows, first, count, out);
  }

  template <bool kWide, bool kSmallCounts>
  KORVELD_AVX512 static void byCoefficient(const LinkSumAnchor& anchor, const ClusterRows& rows,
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
  KORVELD_AVX512 static void run(const LinkSumAnchor& anchor, const ClusterRows& rows,
                                 std::size_t first, std::size_t count, float* out) {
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
    scalarTerms<kWide>(anchor, rows, t, first + count - t, out);
  }
};
#endif

// Adds the terms of pattern i to the link sums of the clusters of all other
// patterns, in ascending pattern number.
template <bool kWide>
KORVELD_INLINE void allPatternsLoop(const LinkSumInput& input, int patternCount,
                                    const std::int32_t* cluster, int i, float* linkSum) {
  const LinkSumAnchor anchor = LinkSumFamily::anchorOf(input, i);
  auto add = [&](int j) {
    const PackedPattern& other = input.rows[j];
    float& sum = linkSum[cluster[j]];
    sum = sum +
          term<kWide>(anchor, other.words[0], other.words[1], other.codeSum, other.caseCountValue);
  };
  for (int j = 1; j < i; ++j) add(j);
  for (int j = i + 1; j <= patternCount; ++j) add(j);
}

// The loop with the choice between L <= 64 and wider patterns made outside
// it.
KORVELD_INLINE void allPatternsBody(const LinkSumInput& input, int patternCount,
                                    const std::int32_t* cluster, int i, float* linkSum) {
  if (input.wide) {
    allPatternsLoop<true>(input, patternCount, cluster, i, linkSum);
  } else {
    allPatternsLoop<false>(input, patternCount, cluster, i, linkSum);
  }
}

template <template <auto> class Compiled, class Terms>
constexpr LinkSumKernels LinkSumFamily::kernels() {
  using Walks = MemberWalks<LinkSumFamily, Terms>;
  return {Compiled<&allPatternsBody>::run, Compiled<&Walks::members>::run,
          Compiled<&Walks::pairs>::run, Compiled<&Walks::terms>::run};
}

}  // namespace

const LinkSumKernels& linkSumKernels() { return kernelsInUse<LinkSumFamily>(); }

void accumulateLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients,
                        const std::int32_t* cluster, int i, float* linkSum) {
  linkSumKernels().allPatterns(linkSumInputOf(patterns, coefficients), patterns.patternCount(),
                               cluster, i, linkSum);
}

void memberWalkTerms(const PatternTable& patterns, const CoefficientTable& coefficients, int i,
                     std::span<float> terms) {
  const ClusterMembers members = ClusterMembers::wholeTable(patterns);
  linkSumKernels().terms(linkSumInputOf(patterns, coefficients), i, members.of(1), terms.data());
}

}  // namespace korveld
