// Sorted member lists: filled in one pass, kept sorted across moves.
#include "cluster_members.h"

#include <algorithm>

namespace korveld {

ClusterMembers::ClusterMembers(int patternCount, int clusterCapacity)
    : stride_(static_cast<std::size_t>(std::max(patternCount, 0))),
      storage_(stride_ * (static_cast<std::size_t>(std::max(clusterCapacity, 0)) + 1)),
      sizes_(static_cast<std::size_t>(std::max(clusterCapacity, 0)) + 1, 0) {}

void ClusterMembers::assign(const std::int32_t* cluster, int patternCount, int clusterCount) {
  std::fill(sizes_.begin(), sizes_.begin() + clusterCount + 1, 0);
  for (int i = 1; i <= patternCount; ++i) {
    const int k = cluster[i];
    storage_[static_cast<std::size_t>(k) * stride_ + sizes_[k]++] = i;
  }
}

void ClusterMembers::move(std::int32_t i, int from, int to) {
  std::int32_t* source = storage_.data() + static_cast<std::size_t>(from) * stride_;
  std::int32_t* sourceEnd = source + sizes_[from];
  std::int32_t* leaving = std::lower_bound(source, sourceEnd, i);
  std::copy(leaving + 1, sourceEnd, leaving);
  --sizes_[from];

  std::int32_t* target = storage_.data() + static_cast<std::size_t>(to) * stride_;
  std::int32_t* targetEnd = target + sizes_[to];
  std::int32_t* place = std::lower_bound(target, targetEnd, i);
  std::copy_backward(place, targetEnd, targetEnd + 1);
  *place = i;
  ++sizes_[to];
}

}  // namespace korveld
