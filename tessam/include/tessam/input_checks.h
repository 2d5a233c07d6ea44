// Checks of what a counting run reads, for the slips a user commonly makes
// in tessam.in and tessam.dat. They only look: the run reads, counts and
// writes exactly as without them, and their findings are warnings.
//
// DataRecordCheck watches the data READs (as their ReadObserver) for
// records that hold text beyond the columns the format reads and for
// weights without a decimal point read with implied decimals. The other
// checks look at the values read and at the counting result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recordio/read_observer.h"
#include "recordio/warnings.h"
#include "tessam/case_table.h"
#include "tessam/counting_parameters.h"
#include "tessam/pattern_counting.h"

namespace tessam {

// Line 5 of tessam.in as the user wrote it (columns 1-80, trailing blanks
// dropped), from the data format with its inserted blanks.
std::string dataFormatLine(const CountingParameters& parameters);

class DataRecordCheck final : public recordio::ReadObserver {
 public:
  // variableCount is L: each READ takes L codes and then the weight.
  DataRecordCheck(int variableCount, std::string formatLine);

  void fieldRead(const recordio::FieldRead& field) override;
  void recordRead(std::size_t record, std::string_view chars, std::int64_t lastColumn) override;

  // One warning per kind of finding, summed up over the records.
  std::vector<recordio::Warning> findings() const;
  // Whether a weight without a point was read with implied decimals: the
  // fractions of the weights are then that warning's consequence.
  bool weightsShrunk() const { return !weightWithoutPoint_.empty(); }

 private:
  int fieldsPerCase_;
  std::string formatLine_;
  std::int64_t fieldCount_ = 0;
  std::int64_t recordCount_ = 0;
  recordio::RepeatedFinding textBeyondFormat_{"record"};
  recordio::RepeatedFinding weightWithoutPoint_{"record"};
};

// Codes other than 1, 0 and -1 among the cases as read.
std::optional<recordio::Warning> checkCaseCodes(const CaseTable& cases);

// Cases left out for having more than NMISS missing answers, which korveld
// could cluster; none said when none was left out.
std::optional<recordio::Warning> checkMissingLimit(const CountingParameters& parameters,
                                                   const CountingResult& result);

// Cases of patterns dropped below MINCNT whose weights add up to a
// fraction: a pattern's count is the truncated sum of its cases' weights,
// so weights such as 0.5 leave small patterns without a count. Patterns of
// whole weights dropped below MINCNT are what MINCNT is for and go unsaid.
std::optional<recordio::Warning> checkFractionalWeights(const CountingParameters& parameters,
                                                        const CaseTable& cases,
                                                        const CountingResult& result);

// A run that counted cases but kept no pattern.
std::optional<recordio::Warning> checkKeptPatterns(const CountingParameters& parameters,
                                                   const CountingResult& result);

}  // namespace tessam
