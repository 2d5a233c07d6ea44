// The CSV splitter: one pass over the text that keeps the line of every row and
// the spreadsheet column of every field, so that a refusal can name its cell.
#include "csv_table.h"

#include "conversion_error.h"

namespace csvprep {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the text once; line counts every line end (LF, CR LF or a lone CR),
// also those inside quoted fields, so that every row and error names the
// line a text editor shows.
class CsvScanner {
 public:
  CsvScanner(std::string_view text, char separator) : text_(text), separator_(separator) {
    if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
  }

  std::vector<CsvRow> rows() {
    std::vector<CsvRow> rows;
    while (pos_ < text_.size()) rows.push_back(row());
    while (!rows.empty() && isBlank(rows.back())) rows.pop_back();
    return rows;
  }

 private:
  static bool isBlank(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].find_first_not_of(" \t") == std::string::npos;
  }

  bool atLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
  }

  // Steps over one line end at pos_.
  void skipLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  CsvRow row() {
    CsvRow row{line_, {}};
    while (true) {
      const int column = static_cast<int>(row.fields.size()) + 1;
      row.fields.push_back(pos_ < text_.size() && text_[pos_] == '"' ? quotedField(column)
                                                                     : plainField(column));
      if (pos_ >= text_.size()) return row;
      if (text_[pos_] == separator_) {
        ++pos_;
        continue;
      }
      skipLineEnd();  // a field ends only at a separator, a line end or the end
      return row;
    }
  }

  std::string plainField(int column) {
    std::string field;
    while (pos_ < text_.size() && text_[pos_] != separator_ && !atLineEnd()) {
      if (text_[pos_] == '"') {
        throw ConversionError(line_, column,
                              "a quote inside a field that does not start with one; put the "
                              "whole field in quotes and write each quote in it twice");
      }
      field += text_[pos_++];
    }
    return field;
  }

  std::string quotedField(int column) {
    const int openingLine = line_;
    std::string field;
    ++pos_;
    while (true) {
      if (pos_ >= text_.size()) {
        throw ConversionError(openingLine, column,
                              "the quote that opens this field is never closed");
      }
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (c == '\r' || c == '\n') {
        const std::size_t start = pos_;
        skipLineEnd();
        field.append(text_.substr(start, pos_ - start));
        continue;
      }
      field += c;
      ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] != separator_ && !atLineEnd()) {
      throw ConversionError(line_, column,
                            "text after the closing quote of this field; a quote inside a "
                            "quoted field is written twice");
    }
    return field;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> readCsv(std::string_view text, char separator) {
  return CsvScanner(text, separator).rows();
}

}  // namespace csvprep
