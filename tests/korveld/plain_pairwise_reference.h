// The clustering of a run with missing answers written out per variable and
// per pair, straight from its definitions, in binary64: the reference the
// popcount kernels, kept sums and threads must match bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plain_reference.h"

namespace korveld::testing {

// Codes 1, 0 and -1 (missing) in p.codes.
inline double plainPairwiseDissimilarity(const PlainPatterns& p, int idist, int i, int j) {
  int answeredBoth = 0, onesBoth = 0, differ = 0;
  for (int k = 0; k < p.L; ++k) {
    const std::int32_t a = p.codes[i][k];
    const std::int32_t b = p.codes[j][k];
    if (a == -1 || b == -1) continue;
    ++answeredBoth;
    if (a == 1 && b == 1) ++onesBoth;
    if (a != b) ++differ;
  }
  const double x = differ;
  const double L = p.L;
  double coefficient;
  switch (idist) {
    case 0: coefficient = answeredBoth == 0 ? 1.0 : x / answeredBoth; break;
    case 1: coefficient = onesBoth + differ == 0 ? 1.0 : x / (onesBoth + differ); break;
    case 2: coefficient = 2 * onesBoth + differ == 0 ? 1.0 : x / (2 * onesBoth + differ); break;
    case 3: coefficient = answeredBoth == 0 ? std::sqrt(L) : std::sqrt(x * L / answeredBoth); break;
    default: coefficient = answeredBoth == 0 ? L : x * L / answeredBoth;
  }
  return coefficient * (static_cast<double>(p.caseCounts[i]) * p.caseCounts[j]);
}

struct PlainRunningPartition {
  std::vector<std::int32_t> cluster;  // 1..M
  std::vector<std::int32_t> clusterCases;
  std::vector<double> diameter;
  double homogeneity = 0.0;
};

// Phase 1: the diameters and homogeneity of the partition s.cluster, each
// pair sum in ascending pattern number. False when a cluster is empty.
inline bool plainPairwiseCriterion(PlainRunningPartition& s, const PlainPatterns& p, int idist,
                                   int nc) {
  const int m = p.m();
  s.clusterCases.assign(nc + 1, 0);
  s.diameter.assign(nc + 1, 0.0);
  s.homogeneity = 0.0;
  for (int k = 1; k <= nc; ++k) {
    std::vector<int> members;
    std::int32_t cases = 0;
    for (int i = 1; i <= m; ++i) {
      if (s.cluster[i] == k) {
        members.push_back(i);
        cases += p.caseCounts[i];
      }
    }
    if (members.empty()) return false;
    if (members.size() > 1) {
      double pairSum = 0.0;
      for (std::size_t a = 0; a + 1 < members.size(); ++a) {
        for (std::size_t b = a + 1; b < members.size(); ++b) {
          pairSum += plainPairwiseDissimilarity(p, idist, members[a], members[b]);
        }
      }
      s.diameter[k] = pairSum / cases;
      s.homogeneity += s.diameter[k];
    }
    s.clusterCases[k] = cases;
  }
  return true;
}

// The relocation, one formula per line, everything in binary64.
inline void plainPairwiseRelocate(PlainRunningPartition& s, const PlainPatterns& p, int idist,
                                  int nc) {
  const int m = p.m();
  auto dissimilarity = [&](int i, int j) { return plainPairwiseDissimilarity(p, idist, i, j); };
  if (!plainPairwiseCriterion(s, p, idist, nc)) return;
  if (nc == 1 || nc == m) return;
  int noMove = 0;
  int i = 0;
  std::vector<double> link(nc + 1);
  for (;;) {
    i = i % m + 1;
    if (noMove == m) return;
    const int from = s.cluster[i];
    const double cases = p.caseCounts[i];
    if (s.clusterCases[from] <= p.caseCounts[i]) continue;
    std::fill(link.begin(), link.end(), 0.0);
    for (int j = 1; j <= m; ++j) {
      if (j != i) link[s.cluster[j]] += dissimilarity(i, j);
    }
    const double ccFrom = s.clusterCases[from];
    const double reduced = (ccFrom * s.diameter[from] - link[from]) / (ccFrom - cases);
    const double gain = s.diameter[from] - reduced;
    double best = 1.0e30f;
    double bestGrown = 0.0;
    int target = 0;
    for (int k = 1; k <= nc; ++k) {
      if (k == from) continue;
      const double cc = s.clusterCases[k];
      const double grown = (cc * s.diameter[k] + link[k]) / (cases + cc);
      const double cost = grown - s.diameter[k];
      if (cost < best) {
        best = cost;
        bestGrown = grown;
        target = k;
      }
    }
    if (best < gain) {
      s.homogeneity = (s.homogeneity - gain) + best;
      s.diameter[from] = reduced;
      s.diameter[target] = bestGrown;
      s.clusterCases[from] -= p.caseCounts[i];
      s.clusterCases[target] += p.caseCounts[i];
      s.cluster[i] = target;
      noMove = 0;
    } else {
      ++noMove;
    }
  }
}

}  // namespace korveld::testing
