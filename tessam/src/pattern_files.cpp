// The fixed formats of the pattern files: a 4-column count and one column
// per code, a 4-column pattern number per case, and M in five columns.
#include "pattern_files.h"

#include <vector>

#include "file_layouts/pattern_files.h"
#include "units.h"

namespace tessam {

using recordio::FormatSpec;
using recordio::OutputItem;

void writePatternsRecord(recordio::UnitTable& units, const KeptPattern& pattern) {
  static const FormatSpec patternRecord =
      FormatSpec::compile(file_layouts::patterns_txt::kRecordFormat);
  std::vector<OutputItem> items;
  items.reserve(pattern.codes.size() + 1);
  items.emplace_back(pattern.count);
  for (std::int32_t code : pattern.codes) items.emplace_back(code);
  units.write(kPatternUnit, patternRecord, items);
}

void writePatternNumbers(recordio::UnitTable& units, std::span<const std::int32_t> casePattern) {
  static const FormatSpec numberRecord =
      FormatSpec::compile(file_layouts::patnums_txt::kRecordFormat);
  for (std::int32_t number : casePattern) units.write(kPatternNumberUnit, numberRecord, {number});
}

void writePatternTotal(recordio::UnitTable& units, std::int32_t patternTotal) {
  static const FormatSpec totalRecord =
      FormatSpec::compile(file_layouts::numpats_txt::kRecordFormat);
  units.write(kPatternTotalUnit, totalRecord, {patternTotal});
  units.rewind(kPatternTotalUnit);
}

}  // namespace tessam
