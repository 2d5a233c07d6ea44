// Writing clunum.txt from patnums.txt and the current partition.
#include "korveld/membership_file.h"

namespace korveld {

void writeMembershipFile(recordio::UnitTable& units, int patternNumbersUnit, int membershipUnit,
                         std::int32_t caseCount, std::int32_t patternCount,
                         const Partition& partition) {
  static const recordio::FormatSpec numberFormat = recordio::FormatSpec::compile("(I4)");
  units.rewind(patternNumbersUnit);
  for (std::int32_t c = 1; c <= caseCount; ++c) {
    std::int32_t pattern = 0;
    units.read(patternNumbersUnit, numberFormat, {pattern});
    if (pattern == -1) {
      units.write(membershipUnit, numberFormat, {std::int32_t{-1}});
    } else if (pattern >= 1 && pattern <= patternCount) {
      units.write(membershipUnit, numberFormat, {partition.cluster[pattern]});
    }
  }
  units.rewind(membershipUnit);
}

}  // namespace korveld
