// What a formatted READ took from its records, for checks that look at the
// user's files without changing how they are read.
//
// A READ given a ReadObserver reports every field it took and, when it
// leaves a record, the record's characters and the last column its fields
// reached. The program's input checks use this to tell, for instance, that
// a record holds text beyond the columns its format reads; the values read
// are the same with or without an observer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace recordio {

enum class FieldKind { Integer, Real, Characters, Other };

struct FieldRead {
  std::size_t record = 0;   // 0 for the READ's first record, 1 for the next, ...
  std::int64_t column = 1;  // first column of the field
  std::int64_t width = 0;
  FieldKind kind = FieldKind::Other;
  std::int32_t digits = 0;  // d of a real field (implied decimals)
  std::int32_t scale = 0;   // the scale factor in force
  std::string_view text;    // the field's characters, blanks past the record's end
};

class ReadObserver {
 public:
  virtual ~ReadObserver() = default;
  // Called for each field as it is taken, before its value is converted.
  virtual void fieldRead(const FieldRead& field) = 0;
  // Called once per record the READ consumed, when it leaves it; lastColumn
  // is the last column a field of this READ reached on it (0 when none).
  virtual void recordRead(std::size_t record, std::string_view chars, std::int64_t lastColumn) = 0;
};

}  // namespace recordio
