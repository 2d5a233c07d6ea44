// Reading the CSV tables of the suite back row by row: fields parted by the
// tables' comma, in double quotes where they hold a comma, a quote or a line
// end (ids may), lines ended by LF, CR LF or a lone CR. A fault is thrown as
// TableError with the line and column a text editor and a spreadsheet show,
// so that every reader of a table names the cell it refuses.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "file_layouts/result_tables.h"

namespace file_layouts {

// A table that is not as the suite writes it. line and column count from 1;
// 0 where the fault has no such place (a table with no row at all).
class TableError : public std::runtime_error {
 public:
  TableError(int line, int column, const std::string& message)
      : std::runtime_error(message), line_(line), column_(column) {}

  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

// A field as the tables write it: in quotes, each quote doubled, where it
// holds the separator, a quote or a line end.
inline std::string csvField(std::string_view text, char separator = result_csv::kSeparator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// The rows of a table text, one at a time.
class TableRows {
 public:
  explicit TableRows(std::string_view text) : text_(text) {}

  // The next row's fields and true, or false at the end of the text. An
  // empty line is a row of one empty field.
  bool next(std::vector<std::string>& fields) {
    fields.clear();
    if (pos_ >= text_.size()) return false;
    rowLine_ = line_;
    for (int column = 1;; ++column) {
      fields.push_back(field(column));
      if (pos_ >= text_.size()) return true;
      if (text_[pos_] == result_csv::kSeparator) {
        ++pos_;
        continue;
      }
      skipLineEnd();
      return true;
    }
  }

  // The line on which the row last read starts, from 1.
  int line() const { return rowLine_; }

 private:
  bool atLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
  }
  void skipLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string field(int column) {
    std::string text;
    if (pos_ >= text_.size() || text_[pos_] != '"') {
      while (pos_ < text_.size() && text_[pos_] != result_csv::kSeparator && !atLineEnd()) {
        if (text_[pos_] == '"') {
          throw TableError(line_, column,
                           "a quote inside a field that does not start with one; put the whole "
                           "field in quotes and write each quote in it twice");
        }
        text += text_[pos_++];
      }
      return text;
    }
    const int openingLine = line_;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) {
        throw TableError(openingLine, column, "the quote that opens this field is never closed");
      }
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          text += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (c == '\r' || c == '\n') {
        // A line end inside the field stays in it, and starts a line.
        const std::size_t start = pos_;
        skipLineEnd();
        text.append(text_.substr(start, pos_ - start));
        continue;
      }
      text += c;
      ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] != result_csv::kSeparator && !atLineEnd()) {
      throw TableError(line_, column,
                       "text after the closing quote of this field; a quote inside a quoted "
                       "field is written twice");
    }
    return text;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int rowLine_ = 0;
};

// True when a row's text ends inside a quoted field, so that its next line
// belongs to the row: for a reader that takes a table a line at a time. A
// quote inside a field that does not start with one opens nothing.
inline bool endsInsideQuotes(std::string_view text) {
  bool quoted = false;
  bool fieldStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') continue;
      if (i + 1 < text.size() && text[i + 1] == '"') {
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == result_csv::kSeparator || c == '\n' || c == '\r') {
      fieldStart = true;
      continue;
    } else if (c == '"' && fieldStart) {
      quoted = true;
    }
    fieldStart = false;
  }
  return quoted;
}

// A row the tables count as a blank line: one field of blanks and tabs.
inline bool isBlankRow(const std::vector<std::string>& fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t") == std::string::npos;
}

}  // namespace file_layouts
