// A whole in-memory run beyond what the files hold: 20000 cases of 120
// items (the files stop at 12000 cases of 99 items and 9999 patterns) drawn
// from a latent class model, clustered with the settings given on the
// command line. Prints the number of patterns and the wall time of the
// counting and clustering; scripts/peak-memory.sh measures its memory.
//
// usage: analysis_capacity_run [CASES [ITEMS [NC1 NC2 [NMAX [IDIST [MISSING]]]]]]
//   defaults: 20000 120 2 5 10 0 0 (MISSING: the share of missing answers)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "analysis/analysis.h"

namespace {

// Six classes with mixing weights from a symmetric Dirichlet(5) and
// endorsement probabilities from Beta(0.2, 0.2), as the large benchmark set
// of the suite's generator; each answer then missing with the given share.
analysis::AnswerTable latentClassAnswers(int cases, int items, double missingShare) {
  constexpr int kClasses = 6;
  std::mt19937_64 rng(20000);
  auto gamma = [&](double shape) { return std::gamma_distribution<double>(shape, 1.0)(rng); };
  std::vector<double> weight(kClasses);
  for (double& w : weight) w = gamma(5.0);
  std::discrete_distribution<int> classOf(weight.begin(), weight.end());
  std::vector<std::vector<double>> endorsement(kClasses, std::vector<double>(items));
  for (auto& row : endorsement) {
    for (double& p : row) {
      const double x = gamma(0.2), y = gamma(0.2);
      p = x + y > 0.0 ? x / (x + y) : 0.5;
    }
  }
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  analysis::AnswerTable answers(cases, items);
  for (int c = 0; c < cases; ++c) {
    const auto& p = endorsement[static_cast<std::size_t>(classOf(rng))];
    for (int j = 0; j < items; ++j) {
      const bool one = uniform(rng) < p[static_cast<std::size_t>(j)];
      const bool missing = uniform(rng) < missingShare;
      answers.setAnswer(c, j, missing ? analysis::kMissingAnswer : one ? 1 : 0);
    }
  }
  return answers;
}

int argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int cases = argument(argc, argv, 1, 20000);
  const int items = argument(argc, argv, 2, 120);
  analysis::Settings settings;
  settings.clusterCounts =
      analysis::clusterCountRange(argument(argc, argv, 3, 2), argument(argc, argv, 4, 5), 1);
  settings.repetitions = argument(argc, argv, 5, 10);
  settings.distance = static_cast<analysis::Distance>(argument(argc, argv, 6, 0));
  const double missingShare = argc > 7 ? std::atof(argv[7]) : 0.0;

  const analysis::AnswerTable answers = latentClassAnswers(cases, items, missingShare);
  const auto started = std::chrono::steady_clock::now();
  const analysis::ClusteringResult result = analysis::clusterAnswers(answers, settings);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::printf("%d cases of %d items, %d patterns, %zu repetitions: %.2f s\n", cases, items,
              result.patternCount, result.repetitions.size(), took.count());
  return 0;
}
