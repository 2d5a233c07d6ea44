// Versions of the kept link sums, and starting over when they run out.
#include "link_sum_cache.h"

#include <algorithm>
#include <limits>

namespace korveld {

template <class Value>
LinkSumCache<Value>::LinkSumCache(int patternCount, int clusterCapacity)
    : patternCapacity_(std::max(patternCount, 0)),
      clusterVersion_(static_cast<std::size_t>(std::max(clusterCapacity, 0)) + 1, 0),
      sums_(static_cast<std::size_t>(std::max(patternCount, 0)) * std::max(clusterCapacity, 0)),
      versions_(sums_.size(), 0) {}

template <class Value>
void LinkSumCache<Value>::restart(int clusterCount) {
  clusterCount_ = clusterCount;
  for (int k = 1; k <= clusterCount; ++k) renew(k);
}

template <class Value>
std::uint32_t LinkSumCache<Value>::nextVersion() {
  if (lastVersion_ == std::numeric_limits<std::uint32_t>::max()) {
    // After four billion renewals: forget every kept sum and number the
    // clusters afresh, so that no old version can come back.
    std::fill(versions_.begin(), versions_.end(), 0);
    lastVersion_ = 0;
    for (std::size_t k = 1; k < clusterVersion_.size(); ++k) clusterVersion_[k] = ++lastVersion_;
  }
  return ++lastVersion_;
}

template class LinkSumCache<float>;
template class LinkSumCache<double>;

}  // namespace korveld
