// Hints of the counting program: missing files, then the slips in the text
// of its fixed-column files that every program shares.
#include "tessam/run_hints.h"

#include <array>
#include <string_view>

namespace tessam {

namespace {

constexpr std::array<std::string_view, 4> kOutputFiles = {"tessam.out", "patterns.txt",
                                                          "patnums.txt", "numpats.txt"};

bool isMissingFile(const recordio::RecordError& error) {
  return error.code() == recordio::errors::kFileMissing;
}

}  // namespace

std::string runHint(const recordio::RecordError& error, const recordio::FileLook& look) {
  const std::string& file = error.facts().file;
  if (isMissingFile(error)) {
    for (std::string_view output : kOutputFiles) {
      if (file == output) return recordio::createEmptyHint(file, "tessam");
    }
    return "tessam reads tessam.in and tessam.dat in the current folder: run it in the folder that holds them";
  }
  return recordio::fixedColumnHint(error, look);
}

}  // namespace tessam
