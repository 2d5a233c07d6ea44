// Which compiled variant of the relocation's inner loops runs: the richest
// the processor runs, unless a test or benchmark chose a plainer one
// (chooseLoopVariant in korveld/link_sum_loops.h). Every family of loops
// picks its functions by this one answer.
#pragma once

namespace korveld {

enum class LoopKind {
  avx512,    // AVX-512 with a vector popcount
  popcount,  // the popcount instruction
  portable,  // any x86-64, or another processor
};

LoopKind currentLoopKind();

}  // namespace korveld
