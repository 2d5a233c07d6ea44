// The answers of a CSV file as the counting program takes them: the header
// row names the items (and, optionally, the weight column), every further
// row is one case. Columns named to be skipped (a group, say) are not
// read; the id column (named by --id, or a first column with an empty
// header as R's write.csv writes row names) gives each case its id. An answer 1 or 0 stays as it
// is, an empty field or NA is the missing answer -1, and the texts the user recodes (--code yes=1)
// take their codes; anything else is refused with its line and column, since a silently recoded
// answer (a 2 for yes, say) would turn the analysis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "csv_table.h"
#include "file_layouts/limits.h"
#include "run_settings.h"

namespace csvprep {

// tessam.in gives L two columns, and tessam holds 12000 cases.
inline constexpr int kMaxItems = file_layouts::limits::kCsvItems;
inline constexpr int kMaxCases = file_layouts::limits::kTessamCases;

struct AnswerTable {
  std::vector<std::string> itemNames;  // as in the header, blanks around them removed
  std::vector<int> itemColumns;        // the CSV column of each item, from 1
  int caseCount = 0;
  std::vector<int> caseLines;  // the CSV line of each case
  std::vector<int> codes;      // case by case, the items of a case together: 1, 0 or -1
  // The weight of each case as written in the CSV file (a decimal number),
  // empty when the file has no weight column.
  std::vector<std::string> weights;
  // The id of each case as written (blanks around it removed), empty when
  // the file has no id column.
  std::vector<std::string> ids;
  // The digest of each case's row, over all its fields as read.
  std::vector<std::uint64_t> rowDigests;

  int itemCount() const { return static_cast<int>(itemNames.size()); }
  int code(int caseIndex, int item) const { return codes[caseIndex * itemCount() + item]; }
  bool hasWeights() const { return !weights.empty(); }
  bool hasIds() const { return !ids.empty(); }
};

// Reads the answers from the CSV text of source as it comes, row after row,
// and stops at the first field it cannot take. Throws ConversionError with
// its line and column: a header without item names or with too many, a
// missing named weight or id column, a row with the wrong number of fields,
// an id that is not UTF-8, an answer other than 1, 0, empty or NA, a weight that is not a
// non-negative decimal number, more cases than tessam holds (at the first case too many, without
// reading on), no case at all; and what readCsv refuses. Memory stays that of the table, whatever
// the text holds.
AnswerTable readAnswers(const CsvByteSource& source, const RunSettings& settings);

}  // namespace csvprep
