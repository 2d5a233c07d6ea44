// Asking the processor once what it runs, and the choice tests may change.
#include "loop_choice.h"

#include <atomic>

#include "korveld/link_sum_loops.h"

namespace korveld {

namespace {

// The richest kind this processor runs for the variant asked, and the
// plainer ones it allows. Checked at run time, not through an ifunc
// resolver: a resolver runs while the program is being loaded, before a
// thread sanitizer runtime is ready, and crashes such a build at start.
LoopKind kindFor(LoopVariant variant) {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  const bool popcount = __builtin_cpu_supports("popcnt");
#if defined(__x86_64__)
  const bool avx512 = popcount && __builtin_cpu_supports("avx512f") &&
                      __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
                      __builtin_cpu_supports("avx512bw") &&
                      __builtin_cpu_supports("avx512vpopcntdq");
  if (avx512 && variant == LoopVariant::best) return LoopKind::avx512;
#endif
  if (popcount && variant != LoopVariant::portable) return LoopKind::popcount;
#endif
  static_cast<void>(variant);
  return LoopKind::portable;
}

std::atomic<LoopKind>& chosenKind() {
  static std::atomic<LoopKind> chosen{kindFor(LoopVariant::best)};
  return chosen;
}

}  // namespace

LoopKind currentLoopKind() { return chosenKind().load(std::memory_order_relaxed); }

void chooseLoopVariant(LoopVariant variant) {
  chosenKind().store(kindFor(variant), std::memory_order_relaxed);
}

}  // namespace korveld
