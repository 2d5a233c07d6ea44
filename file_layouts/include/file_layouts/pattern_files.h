// The layout of the three pattern files tessam writes for korveld:
// patterns.txt (each kept pattern: its count, then one column per code),
// patnums.txt (the pattern number of every case) and numpats.txt (the
// number of patterns). tessam writes them with the formats below; korveld
// reads numpats.txt with its format, and its checks, its hints and the
// converter take the layout of patterns.txt from here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "file_layouts/file_names.h"
#include "file_layouts/fixed_columns.h"

namespace file_layouts {

namespace patterns_txt {

inline constexpr const char* kFileName = kPatternsFile;

// One WRITE per pattern: the count, then the codes. From code 51 on the
// format reverts, so a pattern of more than 50 codes goes on in a second
// record, code 51 in the count's columns and the rest one column each.
inline constexpr std::string_view kRecordFormat = "(I4,50I1)";
inline constexpr ColumnField kCount{"case count", 1, 4};
inline constexpr int kCodeWidth = 1;
inline constexpr int kCodesPerRecord = 50;
// A code that does not fit its one column, the missing code -1 among them.
inline constexpr char kUnfitCode = '*';

// Where one value of a pattern stands: the count is value 0, code j is
// value j. record counts from 0 within the pattern's records.
struct ValuePlace {
  int record;
  int first;
  int width;
  bool operator==(const ValuePlace&) const = default;
};

constexpr ValuePlace valuePlace(int value) {
  const int perRecord = kCodesPerRecord + 1;
  const int inRecord = value % perRecord;
  if (inRecord == 0) return {value / perRecord, kCount.first, kCount.width()};
  return {value / perRecord, kCount.last + inRecord, kCodeWidth};
}

// How many records tessam writes per pattern of variableCount codes.
constexpr int recordsPerPattern(int variableCount) {
  return std::max(variableCount, 0) / (kCodesPerRecord + 1) + 1;
}

// The codes the first record of a pattern holds after its count.
constexpr int codesInFirstRecord(int variableCount) {
  return std::clamp(variableCount, 0, kCodesPerRecord);
}

// The width of record `record` (from 0) of a pattern of variableCount codes:
// the last column of the last value on it. tessam writes no blank after it,
// since every count and code fills its last column (a digit or asterisks),
// so the width of each record tells the L it was written for.
constexpr int recordWidth(int variableCount, int record) {
  const int lastValue =
      std::min(std::max(variableCount, 0), record * (kCodesPerRecord + 1) + kCodesPerRecord);
  const ValuePlace place = valuePlace(lastValue);
  return place.first + place.width - 1;
}

// The record format that reads the patterns of variableCount codes as they
// are written: reverting, it reads a second record where tessam wrote one.
inline std::string readingFormat(int variableCount) {
  return "(I" + std::to_string(kCount.width()) + "," +
         std::to_string(codesInFirstRecord(variableCount)) + "I" + std::to_string(kCodeWidth) + ")";
}

}  // namespace patterns_txt

namespace patnums_txt {

inline constexpr const char* kFileName = kPatternNumbersFile;
// One record per case: its pattern number, -1 for a case of no kept pattern.
inline constexpr std::string_view kRecordFormat = "(I4)";
inline constexpr ColumnField kPatternNumber{"pattern number", 1, 4};

}  // namespace patnums_txt

namespace numpats_txt {

inline constexpr const char* kFileName = kPatternTotalFile;
// One record: M, the number of kept patterns.
inline constexpr std::string_view kRecordFormat = "(I5)";
inline constexpr ColumnField kPatternTotal{"M", 1, 5};

}  // namespace numpats_txt

// "numpats.txt, patterns.txt and patnums.txt", the files that belong together.
inline std::string patternFileNames() {
  return std::string(kPatternTotalFile) + ", " + kPatternsFile + " and " + kPatternNumbersFile;
}

}  // namespace file_layouts
