// The check of the run settings: each must fit the columns its file gives it
// and mean something to the programs, or the usage names the option.
#include "run_settings.h"

#include <algorithm>
#include <array>

#include "conversion_error.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/tessam_in.h"

namespace csvprep {

namespace {

namespace korveld_in = file_layouts::korveld_in;
namespace tessam_in = file_layouts::tessam_in;

void requireRange(int value, int lowest, int highest, const char* option, const std::string& why) {
  if (value < lowest || value > highest) {
    throw UsageError(std::string(option) + " " + std::to_string(value) + " is outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest) + " (" + why + ")");
  }
}

// A setting written as a field of a parameter file, which takes at most as
// many digits as the field is wide.
void requireFits(int value, int lowest, const file_layouts::ColumnField& field, const char* file,
                 const char* option) {
  constexpr std::array<const char*, 6> kWidthWords = {"no", "one", "two", "three", "four", "five"};
  const std::size_t width = static_cast<std::size_t>(field.width());
  const std::string columns = width < kWidthWords.size() ? std::string(kWidthWords[width]) +
                                                               (width == 1 ? " column" : " columns")
                                                         : std::to_string(width) + " columns";
  requireRange(value, lowest, static_cast<int>(field.largestValue()), option,
               columns + " in " + file);
}

}  // namespace

void checkRunSettings(const RunSettings& s) {
  if (s.nmiss) {
    requireFits(*s.nmiss, 0, tessam_in::kMissingTolerated.field, tessam_in::kFileName, "--nmiss");
  }
  requireFits(s.mincnt, 0, tessam_in::kMinimumCount.field, tessam_in::kFileName, "--mincnt");
  requireRange(s.tessamKurz, 0, 1, "--tessam-kurz", "0 full report, 1 abridged");
  requireFits(s.nc1, 1, korveld_in::kNc1, korveld_in::kFileName, "--nc1");
  requireFits(s.nc2, 1, korveld_in::kNc2, korveld_in::kFileName, "--nc2");
  // A negative step takes its minus sign in one of the two columns.
  requireFits(s.ncs, -9, korveld_in::kNcs, korveld_in::kFileName, "--ncs");
  if (s.ncs == 0) throw UsageError("--ncs 0 is no step; use 1 or more");
  if ((s.nc2 - s.nc1 + s.ncs) / s.ncs <= 0) {
    throw UsageError("--nc1 " + std::to_string(s.nc1) + " --nc2 " + std::to_string(s.nc2) +
                     " --ncs " + std::to_string(s.ncs) +
                     " gives no cluster count; a positive step needs NC1 <= NC2");
  }
  requireFits(s.nmax, 1, korveld_in::kNmax, korveld_in::kFileName, "--nmax");
  requireRange(s.distance, 0, 4, "--idist", "the five coefficients");
  requireFits(s.korveldKurz, 0, korveld_in::kKurz, korveld_in::kFileName, "--korveld-kurz");
  requireFits(s.ifix, 0, korveld_in::kIfix, korveld_in::kFileName, "--ifix");
  requireFits(s.start, 0, korveld_in::kStart, korveld_in::kFileName, "--start");
  if (s.separator == '"' || s.separator == '\r' || s.separator == '\n') {
    throw UsageError("--separator cannot be a quote or a line end");
  }
  for (auto recode = s.recodedAnswers.begin(); recode != s.recodedAnswers.end(); ++recode) {
    const auto other = std::find_if(s.recodedAnswers.begin(), recode, [&](const AnswerRecode& r) {
      return r.text == recode->text && r.code != recode->code;
    });
    if (other != recode) {
      throw UsageError("--code gives \"" + recode->text + "\" two codes, " +
                       answerCodeText(other->code) + " and " + answerCodeText(recode->code));
    }
  }
}

std::string answerCodeText(int code) { return code < 0 ? "NA" : std::to_string(code); }

int nmissFor(const RunSettings& settings, int itemCount) {
  return settings.nmiss.value_or(std::max(itemCount - 1, 0));
}

}  // namespace csvprep
