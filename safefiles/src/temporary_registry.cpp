// A fixed table of paths, each slot claimed and released through an atomic
// state, so that a handler running between two steps of the program sees
// either a whole path or none.
#include "temporary_registry.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace safefiles {

namespace {

enum SlotState : int { kFree, kFilling, kInUse };

// More than any program keeps at once: tessam has three new pattern files,
// csvprep three input files.
constexpr int kSlotCount = 16;

struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};

static_assert(std::atomic<int>::is_always_lock_free,
              "a signal handler may only use lock-free atomics");

Slot slots[kSlotCount];

}  // namespace

int rememberTemporary(const std::string& path) noexcept {
  if (path.empty() || path.size() >= PATH_MAX) return -1;
  for (int index = 0; index < kSlotCount; ++index) {
    int expected = kFree;
    if (!slots[index].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[index].path, path.c_str(), path.size() + 1);
    slots[index].state.store(kInUse, std::memory_order_release);
    return index;
  }
  return -1;
}

void forgetTemporary(int slot) noexcept {
  if (slot < 0 || slot >= kSlotCount) return;
  slots[slot].state.store(kFree, std::memory_order_release);
}

void removeRememberedTemporaries() noexcept {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kInUse) ::unlink(slot.path);
  }
}

}  // namespace safefiles
