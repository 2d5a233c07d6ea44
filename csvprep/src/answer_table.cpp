// Reading the rows of a CSV table as answers: the header names the items and
// the weight column, every further row becomes one case of codes 1, 0 or -1
// and a weight, and the first value that is none of these is refused with its cell.
#include "answer_table.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdlib>

#include "conversion_error.h"

namespace csvprep {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A field quoted for a message: control characters would garble the line.
std::string shown(const std::string& field) {
  std::string text = "\"";
  for (const char c : field.substr(0, 40)) {
    text += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  return text + (field.size() > 40 ? "...\"" : "\"");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as spreadsheets and R write it: digits with an optional
// point, an optional exponent (1e-04). Every such text reads in tessam's F
// field as the same number, which is why the text itself goes to tessam.dat.
bool isDecimalNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '+') ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// The longest weight text: with the codes it must leave the data format
// within its 80 columns and the record within its 1024.
constexpr std::size_t kMaxWeightLength = 30;

std::string checkedWeight(const std::string& field, int line, int column) {
  const std::string text = trimmed(field);
  if (text.empty() || text == "NA") {
    throw ConversionError(line, column, "the weight is missing; every case needs one");
  }
  if (text[0] == '-') {
    throw ConversionError(line, column, "the weight " + shown(text) + " is negative");
  }
  if (!isDecimalNumber(text) || text.size() > kMaxWeightLength) {
    throw ConversionError(line, column,
                          shown(text) +
                              " is not a weight; write a decimal number such as 1, "
                              "0.75 or 2.5e-1 with a point, not a comma");
  }
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE || value > FLT_MAX) {
    throw ConversionError(
        line, column, "the weight " + shown(text) + " is too large for tessam (single precision)");
  }
  return text;
}

int answerCode(const std::string& field, const std::string& item, int line, int column) {
  const std::string text = trimmed(field);
  if (text == "1") return 1;
  if (text == "0") return 0;
  if (text.empty() || text == "NA") return -1;
  throw ConversionError(line, column,
                        shown(field) + " is not an answer to item " + shown(item) +
                            "; write 1 or 0, and an empty field or NA for a missing answer");
}

}  // namespace

AnswerTable readAnswers(const std::vector<CsvRow>& rows, const RunSettings& settings) {
  if (rows.empty()) throw ConversionError(1, 0, "no header row; the file is empty");
  const CsvRow& header = rows.front();
  const int columnCount = static_cast<int>(header.fields.size());

  AnswerTable table;
  int weightColumn = 0;
  for (int column = 1; column <= columnCount; ++column) {
    const std::string name = trimmed(header.fields[column - 1]);
    if (name.empty()) {
      throw ConversionError(header.line, column, "this column has no name in the header row");
    }
    if (std::find(settings.skippedColumns.begin(), settings.skippedColumns.end(), name) !=
        settings.skippedColumns.end()) {
      continue;
    }
    if (name == settings.weightColumn) {
      if (weightColumn != 0) {
        throw ConversionError(header.line, column,
                              "a second column named " + shown(name) + " for the weights");
      }
      weightColumn = column;
      continue;
    }
    if (table.itemCount() == kMaxItems) {
      throw ConversionError(header.line, column,
                            "more than 99 items; tessam.in gives the number of items two columns");
    }
    table.itemNames.push_back(name);
    table.itemColumns.push_back(column);
  }
  if (settings.weightColumnNamed && weightColumn == 0) {
    throw ConversionError(header.line, 0,
                          "no column named " + shown(settings.weightColumn) + " for the weights");
  }
  for (const std::string& skipped : settings.skippedColumns) {
    const bool present =
        std::any_of(header.fields.begin(), header.fields.end(),
                    [&](const std::string& field) { return trimmed(field) == skipped; });
    if (!present) {
      throw ConversionError(header.line, 0, "no column named " + shown(skipped) + " to skip");
    }
  }
  if (table.itemNames.empty()) {
    throw ConversionError(header.line, 0, "the header row names no item");
  }
  if (rows.size() == 1) throw ConversionError(0, 0, "no case: the file holds only the header row");
  if (rows.size() - 1 > static_cast<std::size_t>(kMaxCases)) {
    throw ConversionError(rows[kMaxCases + 1].line, 0,
                          "more than 12000 cases; tessam holds at most 12000");
  }

  table.caseCount = static_cast<int>(rows.size()) - 1;
  table.codes.reserve(static_cast<std::size_t>(table.caseCount) * table.itemNames.size());
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    table.caseLines.push_back(row.line);
    const int fields = static_cast<int>(row.fields.size());
    if (fields != columnCount) {
      throw ConversionError(row.line, std::min(fields, columnCount) + 1,
                            "this row has " + std::to_string(fields) +
                                (fields == 1 ? " field" : " fields") + " where the header has " +
                                std::to_string(columnCount));
    }
    for (int item = 0; item < table.itemCount(); ++item) {
      const int column = table.itemColumns[item];
      table.codes.push_back(
          answerCode(row.fields[column - 1], table.itemNames[item], row.line, column));
    }
    if (weightColumn != 0) {
      table.weights.push_back(checkedWeight(row.fields[weightColumn - 1], row.line, weightColumn));
    }
  }
  return table;
}

}  // namespace csvprep
