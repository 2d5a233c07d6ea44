// Hints of the counting program: missing files, then the slips in the text
// of its fixed-column files that every program shares.
#include "tessam/run_hints.h"

#include <string_view>

#include "file_layouts/file_lists.h"
#include "file_layouts/file_names.h"

namespace tessam {

namespace {

using file_layouts::file_lists::kTessamOutputs;

bool isMissingFile(const recordio::RecordError& error) {
  return error.code() == recordio::errors::kFileMissing;
}

}  // namespace

std::string runHint(const recordio::RecordError& error, const recordio::FileLook& look) {
  const std::string& file = error.facts().file;
  if (isMissingFile(error)) {
    for (std::string_view output : kTessamOutputs) {
      if (file == output) return recordio::createEmptyHint(file, "tessam");
    }
    return "tessam reads " + std::string(file_layouts::kTessamParametersFile) + " and " +
           file_layouts::kTessamDataFile +
           " in the current folder: run it in the folder that holds them";
  }
  return recordio::fixedColumnHint(error, look);
}

}  // namespace tessam
