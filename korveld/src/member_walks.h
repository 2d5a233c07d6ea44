// The walks over a cluster's members that both families of summing kernels
// share (the binary32 sums of complete patterns and the binary64 sums of a
// run with missing answers), and the building of each family's kernels for
// every kind of processor. A family says only how its terms are computed;
// the order of the terms, the lanes and the variants are written here once.
//
// A family is a struct with
//   Input, Value, Anchor  what its loops read of the patterns, the type of
//                         its sums, and the pattern whose dissimilarities
//                         are summed, prepared for the loops;
//   anchorOf(input, i), anchorAt(input, rows, t)
//                         the anchor of pattern i, and of member t of a
//                         cluster;
//   ScalarTerms, and on x86-64 VectorTerms
//                         of<kWide>(input, anchor, rows, first, count, out)
//                         writes the terms of members first..first+count-1;
//   Kernels, kernels<Compiled, Terms>()
//                         its table of loops, each compiled by
//                         Compiled<&loop>::run, the terms by Terms.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "cluster_members.h"
#include "loop_choice.h"
#include "summing_lanes.h"

namespace korveld {

// The link sum of the anchor over one cluster. The anchor's own place in
// its cluster gets the term 0: every sum is at least +0, so adding +0
// leaves it as it is, the same as skipping the anchor.
template <class Family, bool kWide, class Terms>
struct LinkLane {
  using Input = typename Family::Input;
  using Value = typename Family::Value;
  const Input* input;
  typename Family::Anchor anchor;
  ClusterRows rows;
  std::size_t next;
  std::size_t anchorAt;  // rows.size when the anchor is not a member

  // The link sum of a task's anchor over its members.
  KORVELD_INLINE static LinkLane start(const Input& input, const MemberSum<Value>& task) {
    const int i = task.anchor;
    const ClusterRows& rows = task.members;
    const std::int32_t* self = std::lower_bound(rows.pattern, rows.pattern + rows.size, i);
    const std::size_t at = static_cast<std::size_t>(self - rows.pattern);
    return {&input, Family::anchorOf(input, i), rows, 0,
            (at < rows.size && *self == i) ? at : rows.size};
  }

  KORVELD_INLINE bool done() const { return next == rows.size; }
  KORVELD_INLINE std::size_t fill(Value* block) {
    const std::size_t count = std::min(kBlock, rows.size - next);
    Terms::template of<kWide>(*input, anchor, rows, next, count, block);
    if (anchorAt >= next && anchorAt < next + count) block[anchorAt - next] = Value{0};
    next += count;
    return count;
  }
};

// The pair sum of one cluster: the terms of the pairs (p, q), p < q, in
// that order, row p after row p.
template <class Family, bool kWide, class Terms>
struct PairLane {
  using Input = typename Family::Input;
  using Value = typename Family::Value;
  const Input* input;
  ClusterRows rows;
  std::size_t p;
  std::size_t q;

  // The pair sum of a task's members.
  KORVELD_INLINE static PairLane start(const Input& input, const MemberSum<Value>& task) {
    return {&input, task.members, 0, 1};
  }

  KORVELD_INLINE bool done() const { return p + 1 >= rows.size; }
  KORVELD_INLINE std::size_t fill(Value* block) {
    std::size_t filled = 0;
    while (filled < kBlock && !done()) {
      const std::size_t count = std::min(kBlock - filled, rows.size - q);
      Terms::template of<kWide>(*input, Family::anchorAt(*input, rows, p), rows, q, count,
                                block + filled);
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

// The three loops over members of a family with its terms computed by
// Terms, each with the choice between L <= 64 and wider patterns made
// outside its loop.
template <class Family, class Terms>
struct MemberWalks {
  using Input = typename Family::Input;
  using Value = typename Family::Value;
  using Tasks = std::span<const MemberSum<Value>>;

  // For every task, the sum of the terms of its anchor i over its members
  // j != i, in ascending j, starting from 0.
  KORVELD_INLINE static void members(const Input& input, Tasks tasks) {
    walk<LinkLane>(input, tasks);
  }

  // For every task, the sum of the terms of the pairs p < q of its
  // members, for p and within it q ascending, starting from 0.
  KORVELD_INLINE static void pairs(const Input& input, Tasks tasks) {
    walk<PairLane>(input, tasks);
  }

  // out[t] = the term of pattern i and member t, for every member.
  KORVELD_INLINE static void terms(const Input& input, int i, const ClusterRows& members,
                                   Value* out) {
    if (input.wide) {
      Terms::template of<true>(input, Family::anchorOf(input, i), members, 0, members.size, out);
    } else {
      Terms::template of<false>(input, Family::anchorOf(input, i), members, 0, members.size, out);
    }
  }

 private:
  template <template <class, bool, class> class Lane>
  KORVELD_INLINE static void walk(const Input& input, Tasks tasks) {
    if (input.wide) {
      sumOnLanes<Lane<Family, true, Terms>>(input, tasks);
    } else {
      sumOnLanes<Lane<Family, false, Terms>>(input, tasks);
    }
  }

  template <class Lane>
  KORVELD_INLINE static void sumOnLanes(const Input& input, Tasks tasks) {
    sumTasks<Lane>(
        tasks.size(), [&](std::size_t t, Lane& lane) { lane = Lane::start(input, tasks[t]); },
        [&](std::size_t t, Value sum) { *tasks[t].sum = sum; });
  }
};

// A loop compiled for one kind of processor: Compiled<&loop>::run is the
// loop, always inlined, as the body of a function built with that kind's
// instructions, so that one source gives every variant. The instructions are
// an attribute, which no template parameter carries, hence the macro.
#define KORVELD_COMPILED_LOOP(Name, instructions)                  \
  template <auto kLoop>                                            \
  struct Name;                                                     \
  template <class... Args, void (*kLoop)(Args...)>                 \
  struct Name<kLoop> {                                             \
    instructions static void run(Args... args) { kLoop(args...); } \
  }

KORVELD_COMPILED_LOOP(CompiledPortable, );
#if defined(__x86_64__) || defined(__i386__)
KORVELD_COMPILED_LOOP(CompiledForPopcount, KORVELD_POPCOUNT);
#endif
#if defined(__x86_64__)
KORVELD_COMPILED_LOOP(CompiledForAvx512, KORVELD_AVX512);
#endif
#undef KORVELD_COMPILED_LOOP

// The family's kernels for the kind of loop in use, each kind's table built
// once.
template <class Family>
const typename Family::Kernels& kernelsInUse() {
  using Kernels = typename Family::Kernels;
  using ScalarTerms = typename Family::ScalarTerms;
  static constexpr Kernels kPortable = Family::template kernels<CompiledPortable, ScalarTerms>();
#if defined(__x86_64__) || defined(__i386__)
  static constexpr Kernels kPopcount = Family::template kernels<CompiledForPopcount, ScalarTerms>();
#endif
#if defined(__x86_64__)
  static constexpr Kernels kAvx512 =
      Family::template kernels<CompiledForAvx512, typename Family::VectorTerms>();
#endif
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

}  // namespace korveld
