// The counting report tessam.out, written in four stretches: the opening
// record before anything is read, the head with the item labels, one record
// per kept pattern during the counting pass, and the tail with the ranked
// counts and the respondent total. The abridged report (KURZ = 1) has only
// the opening record and the tail.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "recordio/unit_table.h"
#include "run_input.h"
#include "tessam/counting_parameters.h"
#include "tessam/pattern_counting.h"

namespace tessam {

class CountingReport {
 public:
  // The opening record goes out before the parameters are read, so before
  // there is a report to ask for the output mode.
  static void writeOpeningRecord(recordio::UnitTable& units);

  // Compiles the report's formats; the report follows the output mode of
  // parameters, which must outlive it.
  CountingReport(recordio::UnitTable& units, const CountingParameters& parameters);
  ~CountingReport();

  // Banner, title, item heading and the eight label rows, the labels printed
  // vertically, each variable in its own column. Not in the abridged report.
  void head(std::span<const ItemLabel> labels);

  // Not in the abridged report.
  void patternRecord(const KeptPattern& pattern);

  void tail(std::span<const std::int32_t> rankedCounts, std::int64_t respondentTotal);

 private:
  struct Formats;

  recordio::UnitTable& units_;
  const CountingParameters& parameters_;
  std::unique_ptr<const Formats> formats_;
};

}  // namespace tessam
