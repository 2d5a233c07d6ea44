// Header and rows of a CSV table, with the line number of every failure.
#include "params/csv_table.h"

#include "file_layouts/table_rows.h"
#include "params/csv_fields.h"

namespace ludrak {
namespace {

// A field as an error line quotes it: whole when short, its start otherwise.
std::string quoted(const std::string& field) {
  constexpr std::size_t kShownLength = 24;
  if (field.size() <= kShownLength) return "\"" + field + "\"";
  return "\"" + field.substr(0, kShownLength) + "...\"";
}

// A limit as the error line gives it: "-1", "0.5".
std::string csvNumberText(double value) {
  std::string text = std::to_string(value);
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    if (point) break;
  }
  return text;
}

}  // namespace

void CsvRows::fail(std::string reason) const { throw TableLayoutError{line_, std::move(reason)}; }

bool CsvRows::nextRecord(std::string& record) {
  switch (stream_.next(record)) {
    case RecordStream::Status::Record: ++line_; return true;
    case RecordStream::Status::End: return false;
    case RecordStream::Status::TooLong: ++line_; fail("a line too long for the table");
    case RecordStream::Status::Unreadable: ++line_; fail("the file cannot be read on");
  }
  return false;
}

bool CsvRows::nextRowText(std::string& text) {
  if (!nextRecord(text)) return false;
  // A quoted field open at the line end goes on over it, by the tables'
  // one rule.
  while (file_layouts::endsInsideQuotes(text)) {
    if (!nextRecord(continuation_)) {
      fail("a quoted field is not closed before the end of the file");
    }
    if (text.size() + 1 + continuation_.size() > kMaxTableLineLength) {
      fail("a row too long for the table");
    }
    text += '\n';
    text += continuation_;
  }
  return true;
}

bool CsvRows::nextFields(std::vector<std::string>& fields) {
  if (!nextRowText(record_)) return false;
  auto split = csvFields(record_);
  if (!split) fail("a quoted field is not closed before the end of the line");
  fields = std::move(*split);
  return true;
}

std::optional<std::vector<std::string>> CsvRows::header() {
  std::vector<std::string> fields;
  if (!nextFields(fields)) return std::nullopt;
  headerFields_ = fields.size();
  return fields;
}

bool CsvRows::next(std::vector<std::string>& fields) {
  if (!nextFields(fields)) return false;
  if (fields.size() != headerFields_) {
    fail(std::to_string(headerFields_) + " fields expected, " + std::to_string(fields.size()) +
         " found");
  }
  return true;
}

std::optional<int> wholeNumberField(const CsvRows& rows, const std::string& field,
                                    std::string_view column, int lowest, int highest,
                                    bool mayBeEmpty) {
  if (field.empty() && mayBeEmpty) return std::nullopt;
  const auto value = csvWholeNumber(field);
  if (!value || *value < lowest || *value > highest) {
    rows.fail(wholeNumberReason(column, lowest, highest, field));
  }
  return value;
}

std::string wholeNumberReason(std::string_view column, int lowest, int highest,
                              const std::string& field) {
  return std::string(column) + " must be a whole number from " + std::to_string(lowest) + " to " +
         std::to_string(highest) + ", not " + quoted(field);
}

std::optional<double> decimalNumberField(const CsvRows& rows, const std::string& field,
                                         std::string_view column, double lowest, double highest,
                                         bool mayBeEmpty) {
  if (field.empty() && mayBeEmpty) return std::nullopt;
  const auto value = csvDecimalNumber(field);
  if (!value || *value < lowest || *value > highest) {
    std::string range = highest < 1e300
                            ? "from " + csvNumberText(lowest) + " to " + csvNumberText(highest)
                            : "of at least " + csvNumberText(lowest);
    rows.fail(std::string(column) + " must be a number " + range + ", not " + quoted(field));
  }
  return value;
}

}  // namespace ludrak
