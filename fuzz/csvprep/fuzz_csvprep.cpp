// Fuzz target for the CSV converter. The first byte picks the settings that
// change how a file is read (separator, a named weight column, NMISS,
// numbered labels); the rest is the CSV text. A conversion either ends in a
// ConversionError with a one-line message or gives three files whose records
// keep the layouts tessam and korveld read; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conversion.h"

namespace {

using namespace csvprep;

void require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  require(start == text.size());  // every record ends in CR LF
  return lines;
}

RunSettings settingsFrom(std::uint8_t choice) {
  RunSettings settings;
  constexpr char separators[] = {',', ';', '\t', ' '};
  settings.separator = separators[choice & 3];
  if (choice & 4) {
    settings.weightColumn = "w";
    settings.weightColumnNamed = true;
  }
  if (choice & 8) settings.skippedColumns = {"id"};
  settings.nmiss = (choice >> 4) & 3;
  settings.numberedLabels = choice & 64;
  return settings;
}

void checkFiles(const Conversion& conversion) {
  const int items = conversion.itemCount;
  require(items >= 1 && items <= kMaxItems);
  require(conversion.caseCount >= 1 && conversion.caseCount <= kMaxCases);

  const std::vector<std::string> tessamIn = records(conversion.files.tessamIn);
  require(tessamIn.size() == static_cast<std::size_t>(6 + items));
  require(tessamIn[0] == std::string(5 - std::to_string(conversion.caseCount).size(), '0') +
                             std::to_string(conversion.caseCount));
  require(tessamIn[4].size() <= 80);
  for (int j = 0; j < items; ++j) {
    const std::string& label = tessamIn[6 + j];
    require(label.size() <= 8);
    for (const char c : label) require(c >= 0x20 && c < 0x7F);
  }

  const std::vector<std::string> data = records(conversion.files.tessamDat);
  require(data.size() == static_cast<std::size_t>(conversion.caseCount));
  for (const std::string& record : data) {
    require(record.size() == data.front().size() && record.size() <= 1024);
    for (int j = 0; j < items; ++j) {
      const std::string_view code(record.data() + 2 * j, 2);
      require(code == " 1" || code == " 0" || code == "-1");
    }
  }

  const std::vector<std::string> korveldIn = records(conversion.files.korveldIn);
  require(korveldIn.size() == 2 && korveldIn[0].size() == 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const RunSettings settings = settingsFrom(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    checkFiles(convertCsv(text, settings));
  } catch (const ConversionError& error) {
    const std::string message = error.what();
    require(!message.empty() && message.find_first_of("\r\n") == std::string::npos);
    require(error.line() >= 0 && error.column() >= 0);
  }
  return 0;
}
