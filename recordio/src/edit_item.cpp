// Classification of edit items and the arithmetic of position changes.
// Positions saturate far beyond any record, so huge repeat counts cannot
// overflow; a position past column 1024 only matters when a field uses it.
#include "recordio/detail/edit_item.h"

#include <algorithm>

namespace recordio {

namespace {

using Limit = std::int64_t;
constexpr Limit kMax = PositionMap::kLimit;

Limit clamp(Limit v) { return std::clamp(v, -kMax, kMax); }
Limit add(Limit a, Limit b) { return clamp(a + b); }  // |a|,|b| <= 2^60: no overflow

Limit multiply(Limit a, Limit times) {
  if (a == 0 || times == 0) return 0;
  if (a > 0 ? a > kMax / times : -a > kMax / times) return a > 0 ? kMax : -kMax;
  return a * times;
}

}  // namespace

bool isDataEdit(EditKind kind) {
  switch (kind) {
    case EditKind::Integer:
    case EditKind::Fixed:
    case EditKind::Exponent:
    case EditKind::Double:
    case EditKind::Extended:
    case EditKind::General:
    case EditKind::Logical:
    case EditKind::Characters:
    case EditKind::Hex: return true;
    default: return false;
  }
}

std::int64_t PositionMap::apply(std::int64_t position) const {
  return std::max(floor, add(position, shift));
}

PositionMap PositionMap::then(const PositionMap& next) const {
  return {std::max(next.floor, add(floor, next.shift)), add(shift, next.shift)};
}

// f^r(p) = max(floor + max(0, (r-1)*shift), p + r*shift) for f(p) = max(floor, p + shift).
PositionMap PositionMap::repeated(std::int64_t times) const {
  if (times <= 0) return {};
  const Limit climb = shift > 0 ? multiply(shift, times - 1) : 0;
  return {add(floor, climb), multiply(shift, times)};
}

}  // namespace recordio
