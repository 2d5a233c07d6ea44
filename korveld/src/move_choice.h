// The decision of one examination of the exchange phase and the move it
// makes, shared by the binary32 relocation of complete patterns and the
// binary64 relocation of a run with missing answers.
//
// Each formula is evaluated in double and stored in Value, rounded once when
// Value is float. Cluster case counts enter the formulas as Value: exact in
// binary64, rounded above 2^24 in binary32, as the complete patterns' reports
// have always had them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "wrapping_arithmetic.h"

namespace korveld {

template <class Value>
double clusterCaseValue(std::int32_t cases) {
  if constexpr (std::is_same_v<Value, float>) return static_cast<float>(cases);
  return static_cast<double>(cases);
}

template <class Value>
struct MoveChoice {
  Value reducedDiameter = 0;  // the diameter of the pattern's cluster without it
  Value gain = 0;
  int target = 0;  // the best other cluster
  Value cost = 0;
  Value grownDiameter = 0;
  bool moves = false;
};

// For a pattern of `cases` cases in cluster `from` with the link sums
// linkSum(1..NC): what leaving `from` gains, the cluster whose diameter
// grows least (the lowest number among equal costs), and whether that cost
// is strictly below the gain.
template <class Value>
MoveChoice<Value> chooseMove(const std::int32_t* clusterCases, const Value* diameter,
                             const Value* linkSum, int clusterCount, int from, std::int32_t cases) {
  MoveChoice<Value> choice;
  const double casesValue = static_cast<double>(cases);
  const double fromCases = clusterCaseValue<Value>(clusterCases[from]);
  choice.reducedDiameter =
      static_cast<Value>((fromCases * diameter[from] - linkSum[from]) / (fromCases - casesValue));
  choice.gain = static_cast<Value>(static_cast<double>(diameter[from]) - choice.reducedDiameter);
  choice.cost = 1.0e30f;
  for (int k = 1; k <= clusterCount; ++k) {
    if (k == from) continue;
    const double kCases = clusterCaseValue<Value>(clusterCases[k]);
    const Value grownDiameter =
        static_cast<Value>((kCases * diameter[k] + linkSum[k]) / (casesValue + kCases));
    const Value cost = static_cast<Value>(static_cast<double>(grownDiameter) - diameter[k]);
    if (cost < choice.cost) {
      choice.cost = cost;
      choice.grownDiameter = grownDiameter;
      choice.target = k;
    }
  }
  choice.moves = choice.target != 0 && choice.cost < choice.gain;
  return choice;
}

// Moves pattern i as chosen, updating the criterion from the choice's own
// terms: homogeneity = (homogeneity - gain) + cost, as one formula.
template <class Value>
void makeMove(const MoveChoice<Value>& choice, int i, int from, std::int32_t cases,
              std::int32_t* cluster, std::int32_t* clusterCases, Value* diameter,
              Value& homogeneity) {
  homogeneity = static_cast<Value>((static_cast<double>(homogeneity) - choice.gain) +
                                   static_cast<double>(choice.cost));
  diameter[from] = choice.reducedDiameter;
  diameter[choice.target] = choice.grownDiameter;
  clusterCases[from] = wrappingAdd(clusterCases[from], -cases);
  clusterCases[choice.target] = wrappingAdd(clusterCases[choice.target], cases);
  cluster[i] = choice.target;
}

}  // namespace korveld
