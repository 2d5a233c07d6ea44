// The counting report tessam.out, written in four stretches: the opening
// record before anything is read, the head with the item labels, one record
// per kept pattern during the counting pass, and the tail with the ranked
// counts and the respondent total. The abridged report has only the opening
// record and the tail.
#pragma once

#include <cstdint>
#include <span>

#include "pattern_counting.h"
#include "recordio/recordio.h"
#include "run_input.h"

namespace tessam {

void writeOpeningRecord(recordio::UnitTable& units);

// Banner, title, item heading and the eight label rows, the labels printed
// vertically, each variable in its own column.
void writeReportHead(recordio::UnitTable& units, std::span<const ItemLabel> labels);

void writePatternReportRecord(recordio::UnitTable& units, const KeptPattern& pattern);

void writeReportTail(recordio::UnitTable& units, std::int32_t minimumCount,
                     std::span<const std::int32_t> rankedCounts, std::int64_t respondentTotal);

}  // namespace tessam
