// What tests and benchmarks may reach of the relocation's inner loops.
//
// The loops are compiled for several kinds of processor and the richest one
// the processor runs is used; every variant gives the same numbers, and the
// hooks here let a test prove that and a benchmark time the loops alone.
#pragma once

#include <cstdint>
#include <span>

#include "korveld/dissimilarity.h"
#include "korveld/pattern_table.h"

namespace korveld {

// best: AVX-512 with a vector popcount; popcount: the popcount instruction;
// portable: any x86-64. A variant the processor lacks falls back to the
// richest plainer one. Chosen for the whole process, before relocating.
enum class LoopVariant { best, popcount, portable };
void chooseLoopVariant(LoopVariant variant);

// Adds dissimilarity(i, j) to linkSum(cluster(j)) for j = 1..M, j != i, in
// ascending j: the ordered loop over all patterns.
void accumulateLinkSums(const PatternTable& patterns, const CoefficientTable& coefficients,
                        const std::int32_t* cluster, int i, float* linkSum);

// terms[j - 1] = dissimilarity(i, j) for j = 1..M (i itself included), each
// computed as the walks over a cluster's members compute it: several at a
// time where the variant has vector instructions. terms holds M values.
void memberWalkTerms(const PatternTable& patterns, const CoefficientTable& coefficients, int i,
                     std::span<float> terms);

// The same for the dissimilarity over the items both patterns answered:
// terms[j - 1] = pairwiseDissimilarity(patterns, idist, i, j).
void pairwiseWalkTerms(const PatternTable& patterns, int idist, int i, std::span<double> terms);

}  // namespace korveld
