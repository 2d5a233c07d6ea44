// The clustering formulas written out per variable and per pair, straight
// from their definitions, as the reference the packed and table-driven
// code must match bit for bit.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace korveld::testing {

// Codes of pattern i in codes[i][0..L-1]; caseCounts[i]; index 0 unused.
struct PlainPatterns {
  int L = 0;
  std::vector<std::vector<std::int32_t>> codes{1};
  std::vector<std::int32_t> caseCounts{0};
  std::vector<float> codeSums{0.0f};

  void add(std::int32_t caseCount, const std::vector<std::int32_t>& row) {
    codes.push_back(row);
    caseCounts.push_back(caseCount);
    float sum = 0.0f;
    for (std::int32_t c : row) sum = static_cast<float>(static_cast<double>(sum) + c);
    codeSums.push_back(sum);
  }
  int m() const { return static_cast<int>(codes.size()) - 1; }
};

inline float plainDissimilarity(const PlainPatterns& p, int idist, int i, int j) {
  float both = 0.0f;
  for (int k = 0; k < p.L; ++k) {
    both = static_cast<float>(static_cast<double>(both) + std::min(p.codes[i][k], p.codes[j][k]));
  }
  const float either =
      static_cast<float>(static_cast<double>(p.codeSums[i]) + p.codeSums[j] - both);
  const float differ = static_cast<float>(static_cast<double>(either) - both);
  float coefficient;
  switch (idist) {
    case 0: coefficient = static_cast<float>(static_cast<double>(differ) / p.L); break;
    case 1:
      coefficient = either > 0.0f ? static_cast<float>(static_cast<double>(differ) / either) : 1.0f;
      break;
    case 2:
      coefficient = either > 0.0f ? static_cast<float>(static_cast<double>(differ) /
                                                       (static_cast<double>(either) + both))
                                  : 1.0f;
      break;
    case 3: coefficient = static_cast<float>(std::sqrt(static_cast<double>(differ))); break;
    default: coefficient = differ;
  }
  return static_cast<float>(static_cast<double>(p.caseCounts[i]) * coefficient * p.caseCounts[j]);
}

struct PlainPartition {
  std::vector<std::int32_t> cluster;  // 1..M
  std::vector<std::int32_t> clusterCases;
  std::vector<float> diameter;
  float homogeneity = 0.0f;
};

// The relocation, one formula per line, with the plain dissimilarity (each
// pair's value worked out once, in both orders, and looked up after that).
inline void plainRelocate(PlainPartition& s, const PlainPatterns& p, int idist, int nc) {
  const int m = p.m();
  std::vector<float> pairs(static_cast<std::size_t>(m + 1) * (m + 1), 0.0f);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) {
      if (i != j)
        pairs[static_cast<std::size_t>(i) * (m + 1) + j] = plainDissimilarity(p, idist, i, j);
    }
  }
  auto dissimilarity = [&](int i, int j) {
    return pairs[static_cast<std::size_t>(i) * (m + 1) + j];
  };
  s.clusterCases.assign(nc + 1, 0);
  s.diameter.assign(nc + 1, 0.0f);
  s.homogeneity = 0.0f;
  for (int k = 1; k <= nc; ++k) {
    std::vector<int> members;
    std::int32_t cases = 0;
    for (int i = 1; i <= m; ++i) {
      if (s.cluster[i] == k) {
        members.push_back(i);
        cases += p.caseCounts[i];
      }
    }
    if (members.empty()) return;
    if (members.size() > 1) {
      float pairSum = 0.0f;
      for (std::size_t a = 0; a + 1 < members.size(); ++a) {
        for (std::size_t b = a + 1; b < members.size(); ++b) {
          pairSum = static_cast<float>(static_cast<double>(pairSum) +
                                       dissimilarity(members[a], members[b]));
        }
      }
      s.diameter[k] = static_cast<float>(static_cast<double>(pairSum) / static_cast<float>(cases));
      s.homogeneity = static_cast<float>(static_cast<double>(s.homogeneity) + s.diameter[k]);
    }
    s.clusterCases[k] = cases;
  }
  if (nc == 1 || nc == m) return;
  int noMove = 0;
  int i = 0;
  std::vector<float> link(nc + 1);
  for (;;) {
    i = i % m + 1;
    if (noMove == m) return;
    const int from = s.cluster[i];
    if (s.clusterCases[from] <= p.caseCounts[i]) continue;
    std::fill(link.begin(), link.end(), 0.0f);
    for (int j = 1; j <= m; ++j) {
      if (j == i) continue;
      float& sum = link[s.cluster[j]];
      sum = static_cast<float>(static_cast<double>(sum) + dissimilarity(i, j));
    }
    const double ccFrom = static_cast<float>(s.clusterCases[from]);
    const float reduced =
        static_cast<float>((ccFrom * s.diameter[from] - link[from]) / (ccFrom - p.caseCounts[i]));
    const float gain = static_cast<float>(static_cast<double>(s.diameter[from]) - reduced);
    float best = 1.0e30f;
    float bestGrown = 0.0f;
    int target = 0;
    for (int k = 1; k <= nc; ++k) {
      if (k == from) continue;
      const double cc = static_cast<float>(s.clusterCases[k]);
      const float grown = static_cast<float>((cc * s.diameter[k] + link[k]) /
                                             (static_cast<double>(p.caseCounts[i]) + cc));
      const float cost = static_cast<float>(static_cast<double>(grown) - s.diameter[k]);
      if (cost < best) {
        best = cost;
        bestGrown = grown;
        target = k;
      }
    }
    if (best < gain) {
      s.homogeneity = static_cast<float>((static_cast<double>(s.homogeneity) - gain) + best);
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
