// The run parameters of tessam.in and the refusal of a run too large for the
// case table.
//
// The parameters are taken as read: nothing but the number of cases is
// checked, and that only because the case table has a fixed capacity. The
// refusal travels like every other stop of the run, as a RecordError, with
// the limit error the clustering program uses for its tables
// (recordio::errors::kRunOutsideLimits).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "file_layouts/tessam_in.h"

namespace tessam {

// The data record format as read: the cells of two characters of line 5 of
// tessam.in, each read into four characters, so followed by two blanks.
inline constexpr std::size_t kDataFormatCellLength = 4;
inline constexpr std::size_t kDataFormatLength =
    file_layouts::tessam_in::kDataFormatCells * kDataFormatCellLength;
inline constexpr std::size_t kLabelLength = file_layouts::tessam_in::kLabelWidth;

struct CountingParameters {
  std::int32_t caseCount = 0;         // NCASES
  std::int32_t variableCount = 0;     // L
  std::int32_t missingTolerated = 0;  // NMISS
  std::int32_t minimumCount = 0;      // MINCNT
  std::array<char, kDataFormatLength> dataFormat{};
  std::int32_t reportMode = 0;  // KURZ; 1 asks for the abridged report

  bool abridged() const { return reportMode == 1; }
  std::string_view dataFormatText() const { return {dataFormat.data(), dataFormat.size()}; }
};

// Throws RecordError IO 40 when NCASES is above the case table's capacity;
// the run calls it after the parameters are read and before any data READ.
void checkCaseCapacity(const CountingParameters& parameters);

}  // namespace tessam
