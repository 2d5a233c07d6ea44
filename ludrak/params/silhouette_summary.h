// What the silhouette picture draws of one solution, as R's plot of a
// silhouette object does: each cluster's widths from the widest down, its
// mean and how many of its cases are below 0 (nearer, on average, to the
// neighbour's cases than to their own), and the mean over all cases.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "params/silhouettes_file.h"

namespace ludrak {

struct ClusterSilhouettes {
  int cluster = 0;
  std::vector<double> widths;  // the widest first
  double mean = 0;
  int belowZero = 0;

  bool operator==(const ClusterSilhouettes&) const = default;
};

struct SilhouetteSummary {
  std::vector<ClusterSilhouettes> clusters;  // those with cases, in cluster order
  double mean = 0;                           // over all cases
  std::size_t cases = 0;
  int belowZero = 0;

  bool operator==(const SilhouetteSummary&) const = default;
};

// Empty when no case has a width (a solution of one cluster).
std::optional<SilhouetteSummary> summariseSilhouettes(const CountSilhouettes& count);

}  // namespace ludrak
