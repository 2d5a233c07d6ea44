// Running sums side by side: the part of the relocation's inner loops that
// adds the terms, shared by the binary32 sums of complete patterns and the
// binary64 sums of patterns with missing answers.
//
// Each sum is one chain of dependent additions in its own fixed order, so its
// value is that of the plain loop; the chains only run interleaved, up to
// four at a time, so that the latency of one addition does not bound the
// loop. A lane hands out the terms of one sum a block at a time.
#pragma once

#include <algorithm>
#include <cstddef>

#include "cluster_members.h"

#define KORVELD_INLINE __attribute__((always_inline)) inline
// The instruction sets of the two richer variants of the loops.
#define KORVELD_AVX512 \
  __attribute__((target("popcnt,avx2,avx512f,avx512vl,avx512dq,avx512bw,avx512vpopcntdq")))
#define KORVELD_POPCOUNT __attribute__((target("popcnt")))

namespace korveld {

// Terms computed per block and sum.
inline constexpr std::size_t kBlock = 128;
inline constexpr int kMaxLanes = 4;

// One sum over a cluster's members: where it goes, and for a link sum the
// pattern whose link sum it is.
template <class Value>
struct MemberSum {
  ClusterRows members;
  Value* sum;
  int anchor = 0;
};

// Adds count terms of each block to its sum, the sums side by side.
template <int kLanes, class Value>
KORVELD_INLINE void addBlocks(Value* sums, Value (*blocks)[kBlock], const int* slot,
                              std::size_t count) {
  Value s[kLanes];
  for (int l = 0; l < kLanes; ++l) s[l] = sums[slot[l]];
  for (std::size_t t = 0; t < count; ++t) {
    for (int l = 0; l < kLanes; ++l) s[l] += blocks[slot[l]][t];
  }
  for (int l = 0; l < kLanes; ++l) sums[slot[l]] = s[l];
}

// Works through the tasks on up to kMaxLanes lanes, each sum in its own
// order; a lane that ends takes the next task, so that as many chains run
// side by side as there are tasks left. start(t, lane) sets a lane to task
// t; finish(t, sum) takes the sum of task t. A Lane has a Value type,
// done() and fill(block), which writes up to kBlock terms and says how many.
template <class Lane, class Start, class Finish>
KORVELD_INLINE void sumTasks(std::size_t taskCount, Start start, Finish finish) {
  using Value = typename Lane::Value;
  Lane lanes[kMaxLanes];
  std::size_t task[kMaxLanes];
  Value sums[kMaxLanes];
  Value blocks[kMaxLanes][kBlock];
  std::size_t filled[kMaxLanes];
  int slot[kMaxLanes];  // the lanes running
  std::size_t nextTask = 0;
  auto takeNext = [&](int l) {
    for (; nextTask < taskCount; ++nextTask) {
      start(nextTask, lanes[l]);
      if (!lanes[l].done()) {
        task[l] = nextTask++;
        sums[l] = Value{0};
        return true;
      }
      finish(nextTask, Value{0});
    }
    return false;
  };
  int running = 0;
  for (int l = 0; l < kMaxLanes; ++l) {
    if (takeNext(l)) slot[running++] = l;
  }
  while (running > 0) {
    std::size_t common = kBlock;
    for (int r = 0; r < running; ++r) {
      filled[slot[r]] = lanes[slot[r]].fill(blocks[slot[r]]);
      common = std::min(common, filled[slot[r]]);
    }
    switch (running) {
      case 4: addBlocks<4>(sums, blocks, slot, common); break;
      case 3: addBlocks<3>(sums, blocks, slot, common); break;
      case 2: addBlocks<2>(sums, blocks, slot, common); break;
      default: addBlocks<1>(sums, blocks, slot, common); break;
    }
    // A lane that filled less has ended; the others add the rest of their
    // block on their own.
    int stillRunning = 0;
    for (int r = 0; r < running; ++r) {
      const int l = slot[r];
      for (std::size_t t = common; t < filled[l]; ++t) sums[l] += blocks[l][t];
      if (!lanes[l].done()) {
        slot[stillRunning++] = l;
      } else {
        finish(task[l], sums[l]);
        if (takeNext(l)) slot[stillRunning++] = l;
      }
    }
    running = stillRunning;
  }
}

}  // namespace korveld
