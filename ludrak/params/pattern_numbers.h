// patnums.txt as korveld reads it for clunum.txt: one record per case,
// columns 1-4 holding the case's pattern number (I4), -1 for a case that
// belongs to no pattern; the first MAPN records count. With the member
// lists of a full report it gives every case its cluster. No file access
// here: records in, numbers out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "params/record_stream.h"

namespace ludrak {

struct PatternNumbersReading {
  std::optional<std::vector<int>> patternOfCase;  // case c at index c - 1
  std::string error;                              // "line 7: ..." when empty
};

// The pattern numbers of the first cases records; a file with fewer
// records, or a record whose columns 1-4 hold no whole number (korveld
// would stop there too), gives the error instead.
PatternNumbersReading readPatternNumbers(RecordStream& stream, int cases);

}  // namespace ludrak
