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
// counted); only for a run that writes clunum.txt. Where MAPN is NCASES of
// tessam.in (tessamCaseCount, when that file could be read), MAPN is right
// and the warning names patnums.txt instead: it is not the file of a whole
// tessam run on those cases.
std::optional<Warning> checkCaseTotal(const RunParameters& parameters, std::int32_t patternCount,
                                      std::int64_t patternNumberRecords,
                                      std::optional<std::int32_t> tessamCaseCount = std::nullopt);

// NCASES of a tessam.in's bytes (line 1, columns 1-5, blanks ignored);
// empty when those columns hold no number.
std::optional<std::int32_t> tessamCaseCount(std::string_view tessamIn);

// Watches the pattern READs of patterns.txt (as their ReadObserver) against
// the records tessam writes for L: a 4-column case count, then one column
// per code, a pattern of more than 50 codes going on in a second record.
// Both layouts are laid out value by value: the places where the user's
// format read each value and the records each READ took, against the places
// and records tessam writes. Apart from that, the widths of the records in
// file order tell the L tessam wrote them for (each record ends with its last
// value), which is held against L. Codes other than 1 and 0 are told too.
class PatternRecordCheck final : public recordio::ReadObserver {
 public:
  explicit PatternRecordCheck(const RunParameters& parameters);

  void fieldRead(const recordio::FieldRead& field) override;
  void recordRead(std::size_t record, std::string_view chars, std::int64_t lastColumn) override;
  // After each READ, with the values as read (before recoding).
  void patternRead(std::int32_t pattern, std::span<const std::int32_t> codes);
  // The whole of patterns.txt, when it can be looked at: the records after
  // those the READs took join the widths (a second record the format left
  // unread tells L as well) and are counted for checkPatternTotal.
  void wholeFile(std::string_view bytes);

  std::vector<Warning> findings() const;
  // Whether the READs took the records as tessam wrote them for L: only
  // then do records left after the M patterns mean that M is not theirs.
  bool readAsWritten() const;
  // Records after those the READs took that hold more than blanks (0 until
  // wholeFile is given).
  std::int64_t nonBlankRecordsLeft() const { return nonBlankRecordsLeft_; }

 private:
  // How a READ's layout differs from tessam's, for the warning's meaning.
  enum class LayoutFault {
    CountAndCodesMisplaced,
    CountMisplaced,
    CodesMisplaced,
    FewerRecords,
    MoreRecords
  };

  void recordInFile(std::string_view chars);
  std::string layoutDifference(LayoutFault fault) const;
  // The L whose records alone fit the widths of every record seen, if one does.
  std::optional<int> writtenVariableCount() const;
  bool variableCountDiffers() const;

  std::int32_t variableCount_;
  std::string formatText_;
  std::vector<file_layouts::patterns_txt::ValuePlace> fields_;  // of the current READ
  int recordsOfRead_ = 0;                                       // of the current READ
  std::int64_t recordCount_ = 0;                                // in file order
  std::int64_t nonBlankRecordsLeft_ = 0;
  // For each L tessam can write (0 to 99), whether the records seen so far
  // are as wide as tessam writes them for that L.
  std::vector<bool> fittingCounts_;
  recordio::RepeatedFinding layout_{"record"};
  LayoutFault layoutFault_ = LayoutFault::CodesMisplaced;  // of the first READ in layout_
  recordio::RepeatedFinding otherWidths_{"record"};        // records not as wide as L makes them
  recordio::RepeatedFinding otherCodes_{"pattern"};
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
// 2^24 or a diameter the report shows as negative.
class DriftWatch {
 public:
  std::optional<Warning> repetitionDone(std::int32_t clusterCount, std::int32_t repetition,
                                        const Partition& partition);

 private:
  bool said_ = false;
};

// One warning per diameter of a reported solution that the report shows as
// negative. A diameter a little below 0 that shows as 0.0000 is the rounding
// of sums of fractions (a move's terms added and taken away again), which no
// figure of the report shows.
std::vector<Warning> negativeDiameters(std::int32_t clusterCount, std::int32_t repetition,
                                       const Partition& partition);

}  // namespace korveld
