// The one uniform random generator of a run: a linear congruential
// generator modulo 2^31 whose state, `seed`, starts at 999999.
//
// The step is done in unsigned 32-bit arithmetic, which wraps exactly like
// the two's-complement arithmetic the sequence is defined by.
#pragma once

#include <cstdint>

namespace korveld {

inline constexpr std::int32_t kInitialSeed = 999999;

// Advances seed in place and returns seed / 2^31 in [0, 1], as a double;
// callers round it to single precision.
inline double nextUniform(std::int32_t& seed) {
  std::uint32_t state = static_cast<std::uint32_t>(seed) * 2147437301u + 453816693u;
  state &= 0x7fffffffu;  // adding -2^31 with wrap-around to a negative state clears its sign bit
  seed = static_cast<std::int32_t>(state);
  return static_cast<double>(seed) / 2147483648.0;
}

}  // namespace korveld
