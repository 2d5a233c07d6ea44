// The CSV splitter: one pass over the bytes that keeps the line of every row
// and the spreadsheet column of every field, so that a refusal can name its
// cell. The bytes come a buffer at a time; at most two are looked at ahead
// (CR LF, a doubled quote) and three at the start (the byte-order mark).
#include "csv_table.h"

#include <algorithm>
#include <cstring>

#include "conversion_error.h"

namespace csvprep {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBufferBytes = 64 * 1024;

// Walks the text once; line counts every line end (LF, CR LF or a lone CR),
// also those inside quoted fields, so that every row and error names the
// line a text editor shows.
class CsvScanner {
 public:
  CsvScanner(const CsvByteSource& source, char separator, CsvFieldSink& sink)
      : source_(source), separator_(separator), sink_(sink), buffer_(kBufferBytes) {}

  void run() {
    if (available(kByteOrderMark.size()) >= kByteOrderMark.size() &&
        std::memcmp(buffer_.data() + pos_, kByteOrderMark.data(), kByteOrderMark.size()) == 0) {
      pos_ += kByteOrderMark.size();
    }
    while (!atEnd()) row();
  }

 private:
  // The bytes ready from pos_ on, after reading until there are wanted of
  // them or the source ends.
  std::size_t available(std::size_t wanted) {
    if (end_ - pos_ >= wanted || sourceDone_) return end_ - pos_;
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    while (end_ < wanted && !sourceDone_) {
      const std::size_t got = source_(buffer_.data() + end_, buffer_.size() - end_);
      if (got == 0) sourceDone_ = true;
      end_ += got;
    }
    return end_ - pos_;
  }
  bool atEnd() { return available(1) == 0; }
  // The byte at pos_ + ahead, or 0 past the end (only compared with what a
  // CSV text holds at that place, never taken).
  char peek(std::size_t ahead = 0) {
    return available(ahead + 1) > ahead ? buffer_[pos_ + ahead] : '\0';
  }
  bool atLineEnd() { return !atEnd() && (peek() == '\n' || peek() == '\r'); }

  // Steps over one line end at pos_.
  void skipLineEnd() {
    if (peek() == '\r' && peek(1) == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void append(char c, int column) {
    if (field_.size() == kMaxFieldBytes) {
      throw ConversionError(line_, column,
                            "this field is longer than " + std::to_string(kMaxFieldBytes) +
                                " bytes, more than any spreadsheet cell holds; is the separator "
                                "or a quote wrong?");
    }
    field_ += c;
  }

  void row() {
    const int line = line_;
    for (int column = 1;; ++column) {
      field_.clear();
      if (peek() == '"') {
        quotedField(column);
      } else {
        plainField(column);
      }
      sink_.field(line, column, field_);
      if (atEnd()) {
        sink_.rowEnd(line, column);
        return;
      }
      if (peek() == separator_) {
        ++pos_;
        continue;
      }
      skipLineEnd();  // a field ends only at a separator, a line end or the end
      sink_.rowEnd(line, column);
      return;
    }
  }

  void plainField(int column) {
    while (!atEnd() && peek() != separator_ && !atLineEnd()) {
      if (peek() == '"') {
        throw ConversionError(line_, column,
                              "a quote inside a field that does not start with one; put the "
                              "whole field in quotes and write each quote in it twice");
      }
      append(buffer_[pos_++], column);
    }
  }

  void quotedField(int column) {
    const int openingLine = line_;
    ++pos_;
    while (true) {
      if (atEnd()) {
        throw ConversionError(openingLine, column,
                              "the quote that opens this field is never closed");
      }
      const char c = peek();
      if (c == '"') {
        if (peek(1) == '"') {
          append('"', column);
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (c == '\r' || c == '\n') {
        // The line end stays in the field as written.
        append(c, column);
        if (c == '\r' && peek(1) == '\n') append('\n', column);
        skipLineEnd();
        continue;
      }
      append(c, column);
      ++pos_;
    }
    if (!atEnd() && peek() != separator_ && !atLineEnd()) {
      throw ConversionError(line_, column,
                            "text after the closing quote of this field; a quote inside a "
                            "quoted field is written twice",
                            Cause::textAfterClosingQuote, std::string(1, peek()));
    }
  }

  const CsvByteSource& source_;
  char separator_;
  CsvFieldSink& sink_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;  // next byte of buffer_ to take
  std::size_t end_ = 0;  // end of the bytes read into buffer_
  bool sourceDone_ = false;
  int line_ = 1;
  std::string field_;
};

// The rows of a text, blank rows at the end left out.
class RowCollector final : public CsvFieldSink {
 public:
  void field(int line, int column, std::string_view text) override {
    if (column == 1) rows_.push_back({line, {}});
    rows_.back().fields.emplace_back(text);
  }
  void rowEnd(int, int) override {}

  std::vector<CsvRow> rows() && {
    while (!rows_.empty() && isBlank(rows_.back())) rows_.pop_back();
    return std::move(rows_);
  }

 private:
  static bool isBlank(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].find_first_not_of(" \t") == std::string::npos;
  }

  std::vector<CsvRow> rows_;
};

}  // namespace

CsvByteSource textSource(std::string_view text) {
  return [text](char* buffer, std::size_t size) mutable {
    const std::size_t taken = std::min(size, text.size());
    if (taken > 0) std::memcpy(buffer, text.data(), taken);
    text.remove_prefix(taken);
    return taken;
  };
}

void readCsv(const CsvByteSource& source, char separator, CsvFieldSink& sink) {
  CsvScanner(source, separator, sink).run();
}

std::vector<CsvRow> readCsv(std::string_view text, char separator) {
  RowCollector collector;
  readCsv(textSource(text), separator, collector);
  return std::move(collector).rows();
}

}  // namespace csvprep
