// Reading the pattern number of each case from columns 1-4 of patnums.txt.
#include "params/pattern_numbers.h"

#include <charconv>
#include <system_error>

namespace ludrak {
namespace {

constexpr std::size_t kNumberColumns = 4;

// I4 input: blanks around the number; an all-blank field is 0.
std::optional<int> numberField(std::string_view record) {
  std::string_view field = record.substr(0, kNumberColumns);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (field.empty()) return 0;
  int value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

PatternNumbersReading readPatternNumbers(RecordStream& stream, int cases) {
  std::vector<int> patterns;
  std::string record;
  const auto failure = [&](const std::string& reason) {
    return PatternNumbersReading{std::nullopt,
                                 "line " + std::to_string(patterns.size() + 1) + ": " + reason};
  };
  while (static_cast<int>(patterns.size()) < cases) {
    switch (stream.next(record)) {
      case RecordStream::Status::Record: break;
      case RecordStream::Status::End:
        return failure("the file ends before case " + std::to_string(patterns.size() + 1) + " of " +
                       std::to_string(cases));
      case RecordStream::Status::TooLong: return failure("a record too long");
      case RecordStream::Status::Unreadable: return failure("the file cannot be read on");
    }
    const auto pattern = numberField(record);
    if (!pattern) return failure("no pattern number in columns 1-4");
    patterns.push_back(*pattern);
  }
  return {std::move(patterns), {}};
}

}  // namespace ludrak
