// Synthetic response patterns from a latent class model, the kind of data
// korveld is meant for.
//
// K latent classes with mixing weights drawn from a symmetric Dirichlet
// distribution; for every class and variable an endorsement probability
// drawn from Beta(beta, beta) (beta < 1 gives well separated classes). Each
// case draws its class, then every code independently. Cases are drawn
// until the number of distinct patterns reaches the target; patterns are
// numbered in the order they first occur and counted, as the counting
// program does. The same arguments always give the same table.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld::benchmarking {

struct LatentClassModel {
  int variables;      // L
  int classes;        // K
  int patternTarget;  // M
  double beta;
  double alpha = 5.0;
  unsigned seed = 1;
};

struct LatentClassData {
  PatternTable patterns{0};
  int cases = 0;
};

inline LatentClassData latentClassData(const LatentClassModel& model) {
  std::mt19937_64 rng(model.seed);
  auto gamma = [&](double shape) { return std::gamma_distribution<double>(shape, 1.0)(rng); };

  std::vector<double> cumulative(model.classes);
  double total = 0.0;
  for (double& c : cumulative) total += (c = gamma(model.alpha));
  double running = 0.0;
  for (double& c : cumulative) c = (running += c / total);

  std::vector<std::vector<double>> endorsement(model.classes, std::vector<double>(model.variables));
  for (auto& row : endorsement) {
    for (double& p : row) {
      const double x = gamma(model.beta);
      const double y = gamma(model.beta);
      p = x + y > 0.0 ? x / (x + y) : 0.5;
    }
  }

  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::map<std::vector<std::int32_t>, int> numberOf;
  std::vector<std::vector<std::int32_t>> rows;
  std::vector<std::int32_t> counts;
  LatentClassData data;
  std::vector<std::int32_t> codes(model.variables);
  while (static_cast<int>(rows.size()) < model.patternTarget) {
    const double u = uniform(rng);
    int k = 0;
    while (k + 1 < model.classes && u > cumulative[k]) ++k;
    for (int j = 0; j < model.variables; ++j) codes[j] = uniform(rng) < endorsement[k][j] ? 1 : 0;
    auto [entry, added] = numberOf.try_emplace(codes, static_cast<int>(rows.size()));
    if (added) {
      rows.push_back(codes);
      counts.push_back(0);
    }
    ++counts[entry->second];
    ++data.cases;
  }
  data.patterns = PatternTable(model.variables, model.patternTarget);
  for (std::size_t i = 0; i < rows.size(); ++i) data.patterns.append(counts[i], rows[i]);
  return data;
}

}  // namespace korveld::benchmarking
