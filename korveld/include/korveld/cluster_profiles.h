// What the cases of every cluster of the best solutions answered, item by
// item: the cluster's cases, those of them that answered the item and those
// that answered 1. profiles.csv is written from these cells, and the
// in-memory analysis hands them on as they are, so both give one figure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"

namespace korveld {

struct ProfileCell {
  std::int32_t clusterCount = 0;
  std::int32_t cluster = 0;  // 1..clusterCount
  std::int32_t item = 0;     // 1..L
  std::int64_t cases = 0;
  // The same as cases where no pattern of the cluster misses the item.
  std::int64_t casesAnswered = 0;
  std::int64_t casesCode1 = 0;

  // The percentage of code 1 among the cases that answered, in double
  // precision (the share first, then the percentage, as the report takes
  // it); none when no case of the cluster answered the item.
  std::optional<double> percentCode1() const;

  bool operator==(const ProfileCell&) const = default;
};

// For every best solution in run order, its clusters 1..NC and, within
// each, the items 1..L.
std::vector<ProfileCell> clusterProfiles(const RunResults& results, const PatternTable& patterns);

}  // namespace korveld
