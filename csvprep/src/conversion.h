// The whole conversion from the text of a CSV file to the texts of the three
// input files, without touching a file: the part of the program the tests
// drive with tables of CSV texts.
#pragma once

#include <string_view>
#include <vector>

#include "conversion_error.h"
#include "csv_table.h"
#include "input_files.h"
#include "run_settings.h"

namespace csvprep {

struct Conversion {
  InputFiles files;
  std::vector<Warning> warnings;
  int caseCount;
  int itemCount;
  bool weighted;
};

// Throws ConversionError at the first value it cannot take.
Conversion convertCsv(std::string_view csvText, const RunSettings& settings);
// The same for a text read as it comes: the reading stops at the first
// value refused, and memory does not grow with the text.
Conversion convertCsv(const CsvByteSource& csv, const RunSettings& settings);

}  // namespace csvprep
