// clunum.txt: the cluster number of every case, carried back from the
// patterns through the pattern number of each case in patnums.txt.
#pragma once

#include <cstdint>

#include "korveld/partition.h"
#include "recordio/recordio.h"

namespace korveld {

// Reads MAPN records of patnums.txt from its start and writes one record per
// case whose pattern number is -1 (written as -1) or in 1..M (its cluster);
// other pattern numbers give no record. Then rewinds clunum.txt so the next
// write replaces this one.
void writeMembershipFile(recordio::UnitTable& units, int patternNumbersUnit, int membershipUnit,
                         std::int32_t caseCount, std::int32_t patternCount,
                         const Partition& partition);

}  // namespace korveld
