// Reading the rows of a CSV table as answers: the header names the items and
// the weight column, every further row becomes one case of codes 1, 0 or -1
// and a weight, and the first value that is none of these is refused with its cell.
#include "answer_table.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <string_view>

#include "conversion_error.h"
#include "file_layouts/row_digest.h"

namespace csvprep {

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string shown(const std::string& field) { return shownField(field); }

// True for text that is valid UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    unsigned lowest = 0;
    if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4, lowest = 0x10000;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3, lowest = 0x800;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2, lowest = 0x80;
    } else if (byte >= 0x80) {
      return false;
    }
    if (i + length > text.size()) return false;
    unsigned code = length == 1 ? byte : byte & (0x3Fu >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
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

const std::string kAnswerMend =
    "; write 1 or 0, and an empty field or NA for a missing answer, or recode such answers with "
    "--code TEXT=1, --code TEXT=0 or --code TEXT=NA";

// The answers recoded by --code come first, so that they may give 1 and 0
// another meaning (answers 1/2 as 1 = yes, 2 = no); the refusal of any other
// answer gets its mend from readAnswers, which knows the whole file.
int answerCode(const std::string& field, const std::vector<AnswerRecode>& recoded,
               const std::string& item, int line, int column) {
  const std::string text = trimmed(field);
  for (const AnswerRecode& recode : recoded) {
    if (text == recode.text) return recode.code;
  }
  if (text == "1") return 1;
  if (text == "0") return 0;
  if (text.empty() || text == "NA") return -1;
  throw ConversionError(line, column, shown(field) + " is not an answer to item " + shown(item),
                        Cause::notAnAnswer, text);
}

bool equalButForCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// How a refused answer is mended: a --code text it differs from only in
// case is named, since --code matches exactly; otherwise the ways to write
// or recode it.
std::string answerMend(const std::string& answer, const std::vector<AnswerRecode>& recoded) {
  for (const AnswerRecode& recode : recoded) {
    if (equalButForCase(answer, recode.text)) {
      const std::string code = answerCodeText(recode.code);
      return "; it differs from --code " + recode.text + "=" + code +
             " only in case, and --code takes the text exactly as written: add --code " + answer +
             "=" + code;
    }
  }
  return kAnswerMend;
}

// A file whose header line holds semicolons or tabs more often than commas
// was most likely written with that separator; told with every refusal of
// a file read with the comma, since the refusal itself (an answer "1;0;1",
// a column to skip not found) rarely shows it.
class SeparatorGuess {
 public:
  void headerField(int column, std::string_view text) {
    fields_ = column;
    semicolons_ += std::count(text.begin(), text.end(), ';');
    tabs_ += std::count(text.begin(), text.end(), '\t');
  }

  // "; the header line holds ...: try --separator ';'", or nothing.
  std::string hint(char separator) const {
    if (separator != ',') return {};
    const std::ptrdiff_t commas = std::max(fields_ - 1, 0);
    if (semicolons_ > commas && semicolons_ >= tabs_) {
      return "; the header line holds \";\" rather than \",\": try --separator ';'";
    }
    if (tabs_ > commas)
      return "; the header line holds tabs rather than \",\": try --separator tab";
    return {};
  }

  // The same for a quoted field followed by a semicolon or tab where a
  // comma was expected (R's write.csv2 quotes every name), or nothing.
  static std::string afterQuoteHint(char separator, const std::string& following) {
    if (separator != ',') return {};
    if (following == ";") {
      return "; a quoted field is followed by \";\" rather than \",\": try --separator ';'";
    }
    if (following == "\t") {
      return "; a quoted field is followed by a tab rather than \",\": try --separator tab";
    }
    return {};
  }

 private:
  int fields_ = 0;
  std::ptrdiff_t semicolons_ = 0;
  std::ptrdiff_t tabs_ = 0;
};

// Takes the fields as the reader meets them. A row of one blank field is
// held back as a count until a row with something in it follows: blank
// lines at the end of a file are no cases, blank lines before more rows
// are (and are then refused as too short, or read as missing answers where
// the header has one column). Of a case only the fields of its items and
// its weight are kept, and only until the row ends, where the row is
// checked as a whole: first its number of fields, then its answers.
class AnswerReader final : public CsvFieldSink {
 public:
  explicit AnswerReader(const RunSettings& settings) : settings_(settings) {
    skippedSeen_.assign(settings.skippedColumns.size(), false);
  }

  void field(int line, int column, std::string_view text) override {
    if (column == 1) {
      // Blank or not is known at the second field or at the row's end.
      firstField_.assign(text);
      return;
    }
    if (column == 2) startRowWithContent(line, firstField_);
    take(line, column, text);
  }

  void rowEnd(int line, int fieldCount) override {
    if (fieldCount == 1) {
      if (trimmed(firstField_).empty()) {
        if (heldBlankRows_ == 0) firstHeldLine_ = line;
        ++heldBlankRows_;
        return;
      }
      startRowWithContent(line, firstField_);
    }
    endRow(line, fieldCount);
  }

  std::string separatorHint() const { return separatorGuess_.hint(settings_.separator); }

  AnswerTable finish() {
    // Blank rows still held are blank lines at the end: no cases.
    if (!headerRead_) throw ConversionError(1, 0, "no header row; the file is empty");
    if (table_.caseCount == 0) {
      throw ConversionError(0, 0, "no case: the file holds only the header row");
    }
    return std::move(table_);
  }

 private:
  // A row holds something: the blank rows held before it are rows after
  // all, each a blank line of its own.
  void startRowWithContent(int line, const std::string& first) {
    for (; heldBlankRows_ > 0; --heldBlankRows_) {
      const int blankLine = firstHeldLine_++;
      startRow();
      blankRow_ = true;
      take(blankLine, 1, "");
      blankRow_ = false;
      endRow(blankLine, 1);
    }
    startRow();
    take(line, 1, first);
  }

  void startRow() {
    nextItem_ = 0;
    for (std::string& text : itemTexts_) text.clear();
    weightText_.clear();
    idText_.clear();
    rowDigest_.clear();
  }

  void take(int line, int column, std::string_view text) {
    if (!headerRead_) {
      separatorGuess_.headerField(column, text);
      headerField(line, column, trimmed(std::string(text)));
      return;
    }
    rowDigest_.addField(text);
    if (nextItem_ < itemTexts_.size() && table_.itemColumns[nextItem_] == column) {
      itemTexts_[nextItem_++].assign(text);
    } else if (column == weightColumn_) {
      weightText_.assign(text);
    } else if (column == idColumn_) {
      idText_.assign(text);
    }
  }

  void endRow(int line, int fieldCount) {
    if (!headerRead_) {
      endHeader(line, fieldCount);
    } else {
      endCase(line, fieldCount);
    }
  }

  void headerField(int line, int column, const std::string& name) {
    // R's write.csv heads its column of row names with an empty name (a
    // blank line is no such header).
    const bool rowNames = name.empty() && column == 1 && !blankRow_ && settings_.idColumn.empty();
    if (rowNames || (!settings_.idColumn.empty() && name == settings_.idColumn)) {
      if (idColumn_ != 0) {
        throw ConversionError(line, column,
                              "a second column named " + shown(name) + " for the ids");
      }
      idColumn_ = column;
      return;
    }
    if (name.empty())
      throw ConversionError(line, column, "this column has no name in the header row");
    const auto skipped =
        std::find(settings_.skippedColumns.begin(), settings_.skippedColumns.end(), name);
    if (skipped != settings_.skippedColumns.end()) {
      skippedSeen_[static_cast<std::size_t>(skipped - settings_.skippedColumns.begin())] = true;
      return;
    }
    if (name == settings_.weightColumn) {
      if (weightColumn_ != 0) {
        throw ConversionError(line, column,
                              "a second column named " + shown(name) + " for the weights");
      }
      weightColumn_ = column;
      return;
    }
    if (table_.itemCount() == kMaxItems) {
      throw ConversionError(
          line, column,
          "more than " + std::to_string(kMaxItems) +
              " items, the most tessam takes (L has two columns in tessam.in); leave out "
              "the columns that are not items with --skip NAME, or split the items over "
              "analyses of at most " +
              std::to_string(kMaxItems) + " items each");
    }
    table_.itemNames.push_back(name);
    table_.itemColumns.push_back(column);
  }

  void endHeader(int line, int fieldCount) {
    if (settings_.weightColumnNamed && weightColumn_ == 0) {
      throw ConversionError(
          line, 0, "no column named " + shown(settings_.weightColumn) + " for the weights");
    }
    if (!settings_.idColumn.empty() && idColumn_ == 0) {
      throw ConversionError(line, 0,
                            "no column named " + shown(settings_.idColumn) + " for the ids");
    }
    for (std::size_t i = 0; i < skippedSeen_.size(); ++i) {
      if (!skippedSeen_[i]) {
        throw ConversionError(line, 0,
                              "no column named " + shown(settings_.skippedColumns[i]) + " to skip");
      }
    }
    if (table_.itemNames.empty()) throw ConversionError(line, 0, "the header row names no item");
    columnCount_ = fieldCount;
    itemTexts_.resize(table_.itemNames.size());
    headerRead_ = true;
  }

  void endCase(int line, int fieldCount) {
    if (table_.caseCount == kMaxCases) {
      throw ConversionError(line, 0,
                            "more than " + std::to_string(kMaxCases) +
                                " cases; tessam holds at most " + std::to_string(kMaxCases));
    }
    ++table_.caseCount;
    table_.caseLines.push_back(line);
    if (fieldCount != columnCount_) {
      throw ConversionError(line, std::min(fieldCount, columnCount_) + 1,
                            "this row has " + std::to_string(fieldCount) +
                                (fieldCount == 1 ? " field" : " fields") +
                                " where the header has " + std::to_string(columnCount_));
    }
    for (int item = 0; item < table_.itemCount(); ++item) {
      table_.codes.push_back(answerCode(itemTexts_[item], settings_.recodedAnswers,
                                        table_.itemNames[item], line, table_.itemColumns[item]));
    }
    if (weightColumn_ != 0) {
      table_.weights.push_back(checkedWeight(weightText_, line, weightColumn_));
    }
    if (idColumn_ != 0) {
      std::string id = trimmed(idText_);
      if (!isUtf8(id)) {
        throw ConversionError(
            line, idColumn_,
            "the id " + shown(id) + " is not UTF-8 text; save the CSV file as UTF-8");
      }
      table_.ids.push_back(std::move(id));
    }
    table_.rowDigests.push_back(rowDigest_.value());
  }

  const RunSettings& settings_;
  AnswerTable table_;
  SeparatorGuess separatorGuess_;
  bool headerRead_ = false;
  std::vector<bool> skippedSeen_;  // for each column named to be skipped
  int weightColumn_ = 0;
  int idColumn_ = 0;
  int columnCount_ = 0;

  std::string firstField_;
  int heldBlankRows_ = 0;
  bool blankRow_ = false;  // a held blank line is being taken as a row
  int firstHeldLine_ = 0;

  std::vector<std::string> itemTexts_;  // the current case's item fields
  std::size_t nextItem_ = 0;            // the next of them the row reaches
  std::string weightText_;
  std::string idText_;
  file_layouts::RowDigest rowDigest_;  // of the current case's fields
};

// What ends a refusal: the separator the header suggests (answers such as
// "1;0;1" come from the separator, not from the coding), or the one after
// a quoted field; for an answer the way to write or recode it.
std::string refusalMend(const ConversionError& error, const std::string& headerHint,
                        const RunSettings& settings) {
  if (!headerHint.empty()) return headerHint;
  switch (error.cause()) {
    case Cause::notAnAnswer: return answerMend(error.found(), settings.recodedAnswers);
    case Cause::textAfterClosingQuote:
      return SeparatorGuess::afterQuoteHint(settings.separator, error.found());
    case Cause::other: break;
  }
  return {};
}

}  // namespace

AnswerTable readAnswers(const CsvByteSource& source, const RunSettings& settings) {
  AnswerReader reader(settings);
  try {
    readCsv(source, settings.separator, reader);
    return reader.finish();
  } catch (const ConversionError& error) {
    const std::string mend = refusalMend(error, reader.separatorHint(), settings);
    if (mend.empty()) throw;
    throw ConversionError(error.line(), error.column(), error.what() + mend, error.cause(),
                          error.found());
  }
}

}  // namespace csvprep
