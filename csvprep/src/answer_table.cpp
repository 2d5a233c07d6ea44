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

const std::string kAnswerMend =
    "; write 1 or 0, and an empty field or NA for a missing answer, or recode such answers with "
    "--code TEXT=1, --code TEXT=0 or --code TEXT=NA";

// The answers recoded by --code come first, so that they may give 1 and 0
// another meaning (answers 1/2 as 1 = yes, 2 = no); mend ends the refusal of
// any other answer.
int answerCode(const std::string& field, const std::vector<AnswerRecode>& recoded,
               const std::string& item, int line, int column, const std::string& mend) {
  const std::string text = trimmed(field);
  for (const AnswerRecode& recode : recoded) {
    if (text == recode.text) return recode.code;
  }
  if (text == "1") return 1;
  if (text == "0") return 0;
  if (text.empty() || text == "NA") return -1;
  throw ConversionError(line, column,
                        shown(field) + " is not an answer to item " + shown(item) + mend);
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
      take(blankLine, 1, "");
      endRow(blankLine, 1);
    }
    startRow();
    take(line, 1, first);
  }

  void startRow() {
    nextItem_ = 0;
    for (std::string& text : itemTexts_) text.clear();
    weightText_.clear();
  }

  void take(int line, int column, std::string_view text) {
    if (!headerRead_) {
      separatorGuess_.headerField(column, text);
      headerField(line, column, trimmed(std::string(text)));
      return;
    }
    if (nextItem_ < itemTexts_.size() && table_.itemColumns[nextItem_] == column) {
      itemTexts_[nextItem_++].assign(text);
    } else if (column == weightColumn_) {
      weightText_.assign(text);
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
    for (std::size_t i = 0; i < skippedSeen_.size(); ++i) {
      if (!skippedSeen_[i]) {
        throw ConversionError(line, 0,
                              "no column named " + shown(settings_.skippedColumns[i]) + " to skip");
      }
    }
    if (table_.itemNames.empty()) throw ConversionError(line, 0, "the header row names no item");
    columnCount_ = fieldCount;
    // Answers such as "1;0;1" come from the separator, not from the coding.
    answerMend_ = separatorHint();
    if (answerMend_.empty()) answerMend_ = kAnswerMend;
    itemTexts_.resize(table_.itemNames.size());
    headerRead_ = true;
  }

  void endCase(int line, int fieldCount) {
    if (table_.caseCount == kMaxCases) {
      throw ConversionError(line, 0, "more than 12000 cases; tessam holds at most 12000");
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
                                        table_.itemNames[item], line, table_.itemColumns[item],
                                        answerMend_));
    }
    if (weightColumn_ != 0) {
      table_.weights.push_back(checkedWeight(weightText_, line, weightColumn_));
    }
  }

  const RunSettings& settings_;
  AnswerTable table_;
  SeparatorGuess separatorGuess_;
  std::string answerMend_;  // how a refused answer is mended
  bool headerRead_ = false;
  std::vector<bool> skippedSeen_;  // for each column named to be skipped
  int weightColumn_ = 0;
  int columnCount_ = 0;

  std::string firstField_;
  int heldBlankRows_ = 0;
  int firstHeldLine_ = 0;

  std::vector<std::string> itemTexts_;  // the current case's item fields
  std::size_t nextItem_ = 0;            // the next of them the row reaches
  std::string weightText_;
};

}  // namespace

AnswerTable readAnswers(const CsvByteSource& source, const RunSettings& settings) {
  AnswerReader reader(settings);
  try {
    readCsv(source, settings.separator, reader);
    return reader.finish();
  } catch (const ConversionError& error) {
    const std::string hint = reader.separatorHint();
    if (hint.empty() || std::string_view(error.what()).ends_with(hint)) throw;
    throw ConversionError(error.line(), error.column(), error.what() + hint);
  }
}

}  // namespace csvprep
