// Hints of the clustering program: the pattern files tessam has not written
// yet, missing codes in them, missing output files, then the slips in the
// text of its fixed-column files that every program shares.
#include "korveld/run_hints.h"

#include <array>
#include <string_view>

namespace korveld {

namespace {

constexpr std::array<std::string_view, 3> kPatternFiles = {"numpats.txt", "patterns.txt",
                                                           "patnums.txt"};
constexpr std::array<std::string_view, 2> kOutputFiles = {"korveld.out", "clunum.txt"};

bool isOneOf(const std::string& file, std::span<const std::string_view> names) {
  for (std::string_view name : names) {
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
    return "korveld clusters the patterns that tessam writes to numpats.txt, patterns.txt and patnums.txt: "
           "run tessam first, in the same folder";
  }
  if (is(error, recordio::errors::kFileMissing) && isOneOf(file, kOutputFiles)) {
    return recordio::createEmptyHint(file, "korveld");
  }
  if (is(error, recordio::errors::kFileMissing)) {
    return "korveld reads korveld.in in the current folder: run it in the folder that holds it";
  }
  // tessam writes the missing code -1 as an asterisk, which no integer field takes.
  if (file == "patterns.txt" && facts.cause == recordio::ErrorCause::CharacterNotInNumber &&
      facts.offendingText == "*") {
    return "a pattern with a missing answer (code -1, written as * in patterns.txt) cannot be clustered: "
           "run tessam with NMISS 0 (tessam.in line 3), so that only cases without missing answers make "
           "patterns";
  }
  return recordio::fixedColumnHint(error, look);
}

}  // namespace korveld
