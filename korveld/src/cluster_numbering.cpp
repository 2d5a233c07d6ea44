// Renumbering the clusters of a partition in the order their patterns come.
#include "cluster_numbering.h"

namespace korveld {

FirstPatternNumbering numberByFirstPattern(const Partition& partition, int patternCount) {
  FirstPatternNumbering numbering;
  numbering.ofCluster.assign(static_cast<std::size_t>(partition.clusterCount) + 1, 0);
  numbering.labels.reserve(static_cast<std::size_t>(patternCount > 0 ? patternCount : 0));
  int next = 0;
  for (int i = 1; i <= patternCount; ++i) {
    int& label = numbering.ofCluster[static_cast<std::size_t>(partition.cluster[i])];
    if (label == 0) label = ++next;
    numbering.labels.push_back(static_cast<std::uint8_t>(label));
  }
  return numbering;
}

}  // namespace korveld
