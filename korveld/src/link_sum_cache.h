// Link sums kept from earlier examinations, valid while their cluster has
// not changed: binary32 sums for complete patterns, binary64 sums in a run
// with missing answers.
//
// A pattern's link sum to a cluster is the same number as long as the
// cluster has the same members. Every cluster carries a version, renewed by
// each move into or out of it and by each new start partition; a kept sum
// is reused when it was computed at the cluster's current version. Versions
// only grow, so sums kept from an earlier repetition never match.
#pragma once

#include <cstdint>
#include <vector>

namespace korveld {

template <class Value>
class LinkSumCache {
 public:
  // Room for patternCount x clusterCapacity sums, allocated once.
  LinkSumCache(int patternCount, int clusterCapacity);

  // The patterns it has room for.
  int patternCapacity() const { return patternCapacity_; }

  // A new start partition of clusterCount clusters: every kept sum expires.
  void restart(int clusterCount);
  // Cluster k changed members.
  void renew(int k) { clusterVersion_[k] = nextVersion(); }

  // The kept linkSum(k) of pattern i, if still valid.
  bool find(int i, int k, Value& sum) const {
    const std::size_t at = slot(i, k);
    if (versions_[at] != clusterVersion_[k]) return false;
    sum = sums_[at];
    return true;
  }
  void keep(int i, int k, Value sum) {
    const std::size_t at = slot(i, k);
    sums_[at] = sum;
    versions_[at] = clusterVersion_[k];
  }

 private:
  std::size_t slot(int i, int k) const {
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(clusterCount_) + (k - 1);
  }
  std::uint32_t nextVersion();

  int patternCapacity_;
  int clusterCount_ = 1;
  std::uint32_t lastVersion_ = 0;
  std::vector<std::uint32_t> clusterVersion_;
  std::vector<Value> sums_;
  std::vector<std::uint32_t> versions_;  // 0: nothing kept
};

extern template class LinkSumCache<float>;
extern template class LinkSumCache<double>;

}  // namespace korveld
