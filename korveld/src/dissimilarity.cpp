// The five coefficients and the per-run table of their values.
#include "korveld/dissimilarity.h"

#include <algorithm>
#include <cmath>

namespace korveld {

float coefficientOf(float both, float differ, int variableCount, int idist) {
  const float either = static_cast<float>(static_cast<double>(both) + differ);
  switch (idist) {
    case 0:
      // No guard: a pair always has L variables to compare.
      return static_cast<float>(static_cast<double>(differ) / variableCount);
    case 1:
      if (either > 0.0f) return static_cast<float>(static_cast<double>(differ) / either);
      return 1.0f;
    case 2:
      if (either > 0.0f) {
        return static_cast<float>(static_cast<double>(differ) /
                                  (static_cast<double>(either) + both));
      }
      return 1.0f;
    case 3: return static_cast<float>(std::sqrt(static_cast<double>(differ)));
    default: return differ;
  }
}

CoefficientTable::CoefficientTable(int variableCount, int idist)
    : variableCount_(variableCount),
      idist_(idist),
      stride_(std::max(variableCount, 0) + 1),
      wholeNumbers_(idist < 0 || idist > 3),
      values_(static_cast<std::size_t>(stride_) * stride_, 0.0f) {
  for (int both = 0; both < stride_; ++both) {
    for (int differ = 0; both + differ < stride_; ++differ) {
      values_[both * stride_ + differ] =
          coefficientOf(static_cast<float>(both), static_cast<float>(differ), variableCount, idist);
    }
  }
}

}  // namespace korveld
