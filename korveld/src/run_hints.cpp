// Hints of the clustering program: the pattern files tessam has not written
// yet, asterisks where no code stands, missing output files, then the slips
// in the text of its fixed-column files that every program shares.
#include "korveld/run_hints.h"

#include <string_view>

#include "file_layouts/file_lists.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "file_layouts/tessam_in.h"

namespace korveld {

namespace {

using file_layouts::kPatternsFile;
using file_layouts::file_lists::kPatternFiles;
constexpr auto kOutputFiles = file_layouts::file_lists::kKorveldOutputs;

bool isOneOf(const std::string& file, std::span<const char* const> names) {
  for (const char* name : names) {
    if (file == name) return true;
  }
  return false;
}

bool is(const recordio::RecordError& error, const recordio::ErrorCode& code) {
  return error.code() == code;
}

}  // namespace

std::string runHint(const recordio::RecordError& error, const recordio::FileLook& look) {
  const recordio::ErrorFacts& facts = error.facts();
  const std::string& file = facts.file;
  const bool emptyPatternFile = is(error, recordio::errors::kFileOperationFailed) &&
                                facts.cause == recordio::ErrorCause::EndOfFile &&
                                facts.record == 1 && isOneOf(file, kPatternFiles);
  if ((is(error, recordio::errors::kFileMissing) && isOneOf(file, kPatternFiles)) ||
      emptyPatternFile) {
    return "korveld clusters the patterns that tessam writes to " +
           file_layouts::patternFileNames() + ": run tessam first, in the same folder";
  }
  if (is(error, recordio::errors::kFileMissing) && isOneOf(file, kOutputFiles)) {
    return recordio::createEmptyHint(file, "korveld");
  }
  if (is(error, recordio::errors::kFileMissing)) {
    return "korveld reads " + std::string(file_layouts::kKorveldParametersFile) +
           " in the current folder: run it in the folder that holds it";
  }
  // A field of asterisks where a code stands is a missing answer; one that
  // stands elsewhere (a case count tessam could not write in its 4 columns,
  // or a format that reads an asterisk together with other columns) is not.
  const char unfit = file_layouts::patterns_txt::kUnfitCode;
  if (file == kPatternsFile && facts.cause == recordio::ErrorCause::CharacterNotInNumber &&
      facts.offendingText == std::string(1, unfit)) {
    return "korveld reads a field of asterisks as a missing answer only where a code stands: tessam "
           "writes a case count above 9999 as ****, which cannot be read (lower the weights), and a "
           "format that does not read tessam's records code by code, as (I4,LI1) does up to 50 "
           "codes and (I4,50I1) from 51 on (" +
           std::string(file_layouts::korveld_in::kFileName) + " line " +
           std::to_string(file_layouts::korveld_in::kRecordFormatLine) +
           "), reads an asterisk together with other columns";
  }
  return recordio::fixedColumnHint(error, look);
}

}  // namespace korveld
