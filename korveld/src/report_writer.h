// The records of korveld.out: the parameter echo, the pattern listing, the
// solution report of one repetition, the homogeneity table of one cluster
// count and the closing message.
//
// Every record goes through the record layer with the report's fixed
// formats, compiled once when the writer is made; what goes in follows the
// output mode (KURZ) of the run's parameters. A run with missing answers
// says so after the echo, lists a missing code as -1 and gives each item's
// percentage over the cluster's cases that answered it. Diameters and
// homogeneities are the relocation's running values, rounded once to the
// report's decimals: binary64 ones with missing answers, never through
// binary32.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "korveld/partition.h"
#include "korveld/pattern_table.h"
#include "korveld/run_parameters.h"
#include "recordio/items.h"
#include "recordio/unit_table.h"

namespace korveld {

class ReportWriter {
 public:
  // parameters must outlive the writer.
  ReportWriter(recordio::UnitTable& units, const RunParameters& parameters);
  ~ReportWriter();

  void parameterEcho(std::int32_t patternCount);

  // The record of a run with missing answers: how many patterns have one,
  // and their cases.
  void pairwiseNote(std::int32_t patterns, std::int64_t cases);

  // The listing record of pattern i as read and recoded, after the break
  // that precedes every 50 listing records. Not in the abridged report.
  void listingRecord(std::int32_t i, std::int32_t caseCount, std::span<const std::int32_t> codes);

  void solutionReport(std::int32_t clusterCount, std::int32_t repetition,
                      const Partition& partition, const PatternTable& patterns);

  // The running homogeneities, each rounded once to the report's decimals.
  void homogeneityTable(std::int32_t clusterCount, std::span<const double> homogeneities);
  void closingMessage();

 private:
  struct Formats;

  void clusterBlock(std::int32_t k, const Partition& partition, const PatternTable& patterns);
  // frequency(j) as the percentage of the members' cases with code 1.
  void completePercentages(const PatternTable& patterns, std::int32_t caseTotal);
  void answeredPercentages(const PatternTable& patterns);

  recordio::UnitTable& units_;
  const RunParameters& parameters_;
  std::unique_ptr<const Formats> formats_;
  std::int32_t patternsRead_ = 0;  // counter of the listing break
  // Item lists reused for every record; sized for the widest record.
  std::vector<recordio::OutputItem> items_;
  std::vector<float> frequency_;
  std::vector<std::int32_t> members_;
  std::vector<std::int64_t> answered_;  // cases that answered each item
  std::vector<std::int64_t> ones_;      // of them, those that answered 1
};

}  // namespace korveld
