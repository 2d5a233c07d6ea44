// The member patterns of every cluster, each list in ascending pattern
// number: the order in which a cluster's link sums and pair sums are added.
//
// A move takes one pattern out of one list and puts it into another at its
// place, so the lists stay sorted without being rebuilt.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace korveld {

class ClusterMembers {
 public:
  // Room for clusterCapacity lists of up to patternCount members each,
  // allocated here once so that relocation allocates nothing.
  ClusterMembers(int patternCount, int clusterCapacity);

  // Fills the lists of clusters 1..clusterCount from cluster(1..M).
  void assign(const std::int32_t* cluster, int patternCount, int clusterCount);

  std::span<const std::int32_t> of(int k) const {
    return {storage_.data() + static_cast<std::size_t>(k) * stride_, sizes_[k]};
  }

  // Pattern i leaves cluster `from` and joins cluster `to`.
  void move(std::int32_t i, int from, int to);

 private:
  std::size_t stride_;
  std::vector<std::int32_t> storage_;  // list k at k * stride_
  std::vector<std::size_t> sizes_;
};

}  // namespace korveld
