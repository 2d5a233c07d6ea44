// A wrapping 32-bit sum for totals of case counts. The counts come from the
// user's file, so a cluster's total may pass the 32-bit range; signed
// overflow is undefined in C++, so the sum is taken in unsigned arithmetic,
// which wraps by rule, and converted back.
#pragma once

#include <cstdint>

namespace korveld {

constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace korveld
