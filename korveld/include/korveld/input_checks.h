// Checks of what a korveld run reads and computes, for the slips a user
// commonly makes in korveld.in and with the pattern files, and for the
// drift of the binary32 sums in runs with many cases. They only look: the
// run reads, clusters and writes exactly as without them, and their
// findings are warnings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_layouts/pattern_files.h"
#include "korveld/partition.h"
#include "korveld/run_parameters.h"
#include "recordio/read_observer.h"
#include "recordio/warnings.h"

namespace korveld {

using recordio::Warning;

// Line 1 of korveld.in whose numbers do not stand in their fixed columns;
// read holds the values the line gave.
std::optional<Warning> checkParameterLine(std::string_view line, const RunParameters& read);

// Parameters with which nothing is clustered or clunum.txt gets no record.
std::vector<Warning> checkClusteringRange(const RunParameters& parameters,
                                          std::int32_t patternCount);

// The records of a text file's bytes that hold more than blanks, split as
// the record layer splits them (LF or CR LF ends a record, Ctrl-Z the file).
std::int64_t nonBlankRecords(std::string_view bytes);

// M of numpats.txt against the records of patterns.txt: recordsLeft counts
// the records (not blank) after those the M READs took.
std::optional<Warning> checkPatternTotal(std::int32_t patternCount, std::int64_t recordsLeft);

// MAPN against the records of patnums.txt, one per case (blank ones not
// counted); only for a run that writes clunum.txt.
std::optional<Warning> checkCaseTotal(const RunParameters& parameters, std::int32_t patternCount,
                                      std::int64_t patternNumberRecords);

// Watches the pattern READs of patterns.txt (as their ReadObserver): the
// format's fields against the layout tessam writes (a 4-column case count,
// then one column per code, a pattern of more than 50 codes going on in a
// second record), L against the codes each record holds, and codes other
// than 1 and 0.
class PatternRecordCheck final : public recordio::ReadObserver {
 public:
  explicit PatternRecordCheck(const RunParameters& parameters);

  void fieldRead(const recordio::FieldRead& field) override;
  void recordRead(std::size_t record, std::string_view chars, std::int64_t lastColumn) override;
  // After each READ, with the values as read (before recoding).
  void patternRead(std::int32_t pattern, std::span<const std::int32_t> codes);

  std::vector<Warning> findings() const;
  // Records the READs took that hold more than blanks.
  std::int64_t nonBlankRecordsRead() const { return nonBlankRecords_; }

 private:
  std::int32_t variableCount_;
  std::string formatText_;
  std::vector<file_layouts::patterns_txt::ValuePlace> fields_;  // of the current READ
  std::int64_t recordCount_ = 0;
  std::int64_t nonBlankRecords_ = 0;
  recordio::RepeatedFinding layout_{"record"};
  recordio::RepeatedFinding codeCount_{"record"};
  recordio::RepeatedFinding otherCodes_{"pattern"};
  std::int64_t recordedCodes_ = 0;  // codes the first record of codeCount_ holds
};

// Keeps the characters of the last record a READ took, to look at after.
class RecordText final : public recordio::ReadObserver {
 public:
  void fieldRead(const recordio::FieldRead&) override {}
  void recordRead(std::size_t, std::string_view chars, std::int64_t) override { text = chars; }
  std::string text;
};

// 2^24: beyond it binary32 no longer holds every whole number.
inline constexpr double kExactWholeLimit = 16777216.0;

// Says once per run that the homogeneity values may be off, when a cluster
// of a relocated partition has a pair sum (diameter times cases) beyond
// 2^24 or a negative diameter.
class DriftWatch {
 public:
  std::optional<Warning> repetitionDone(std::int32_t clusterCount, std::int32_t repetition,
                                        const Partition& partition);

 private:
  bool said_ = false;
};

// One warning per negative diameter of a reported solution.
std::vector<Warning> negativeDiameters(std::int32_t clusterCount, std::int32_t repetition,
                                       const Partition& partition);

}  // namespace korveld
