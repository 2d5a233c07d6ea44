// Dealing the patterns to the clusters in random order.
#include "korveld/random_start.h"

#include <algorithm>

#include "korveld/uniform_generator.h"

namespace korveld {

void randomStart(Partition& partition, int patternCount, int clusterCount, std::int32_t& seed) {
  const int m = patternCount;
  partition.clusterCount = clusterCount;
  if (m < 1) return;
  std::fill(partition.cluster.begin() + 1, partition.cluster.begin() + 1 + m, 0);
  const double scale = static_cast<float>(m);  // M as a single-precision value
  partition.cluster[m] = 1;
  int dealt = 1;
  int label = 1;
  while (dealt < m) {
    if (++label > clusterCount) label = 1;
    int pick;
    do {
      const float draw = static_cast<float>(nextUniform(seed));
      // draw is at most 1.0, so pick is at most M, which is always dealt.
      pick = static_cast<int>(static_cast<double>(draw) * scale);
    } while (pick == 0 || partition.cluster[pick] != 0);
    partition.cluster[pick] = label;
    ++dealt;
  }
}

}  // namespace korveld
