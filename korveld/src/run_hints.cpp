// Hints of the clustering program: the pattern files tessam has not written
// yet, asterisks where no code stands, missing output files, then the slips
// in the text of its fixed-column files that every program shares.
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
  const std::string file = recordio::fileNamedIn(error);
  const std::string& message = error.message();
  const bool emptyPatternFile =
      is(error, recordio::errors::kFileOperationFailed) && message.starts_with("end of file") &&
      message.ends_with("has no record 1") && isOneOf(file, kPatternFiles);
  if ((is(error, recordio::errors::kFileMissing) && isOneOf(file, kPatternFiles)) ||
      emptyPatternFile) {
    return "korveld clusters the patterns that tessam writes to numpats.txt, patterns.txt and patnums.txt: "
           "run tessam first, in the same folder";
  }
  if (is(error, recordio::errors::kFileMissing) && isOneOf(file, kOutputFiles)) {
    return "every file of a run must exist before it starts, the output files too: create " + file +
           " empty (for example with: touch " + file + ") and run korveld again";
  }
  if (is(error, recordio::errors::kFileMissing)) {
    return "korveld reads korveld.in in the current folder: run it in the folder that holds it";
  }
  if (file == "patterns.txt" &&
      message.find("\"*\" cannot belong to an integer") != std::string::npos) {
    return "korveld reads a field of asterisks as a missing answer only where a code stands: tessam "
           "writes a case count above 9999 as ****, which cannot be read (lower the weights), and a "
           "format other than (I4,LI1) (korveld.in line 2) reads an asterisk together with other "
           "columns";
  }
  return recordio::fixedColumnHint(error, look);
}

}  // namespace korveld
