// What a READ shows its observer: every field with its record, columns,
// kind and text, and every record it consumed with the last column its
// fields reached. The values read are the same with or without observer.
#include "recordio/read_observer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/record_stream.h"

namespace recordio {
namespace {

using testing::MemorySource;

struct Seen : ReadObserver {
  void fieldRead(const FieldRead& field) override {
    fields.push_back(std::to_string(field.record) + ":" + std::to_string(field.column) + "+" +
                     std::to_string(field.width) + " '" + std::string(field.text) + "'");
    kinds.push_back(field.kind);
    digits.push_back(field.digits);
    scales.push_back(field.scale);
  }
  void recordRead(std::size_t record, std::string_view chars, std::int64_t lastColumn) override {
    records.push_back(std::to_string(record) + " '" + std::string(chars) + "' last " +
                      std::to_string(lastColumn));
  }
  std::vector<std::string> fields;
  std::vector<FieldKind> kinds;
  std::vector<std::int32_t> digits;
  std::vector<std::int32_t> scales;
  std::vector<std::string> records;
};

TEST(ReadObserver, SeesFieldsAndTheLastColumnOfEachRecord) {
  MemorySource source({" 1 0   12 tail", "skipped", "7", "never read"});
  std::int32_t a = 0, b = 0, c = 0;
  float w = 0.0f;
  Seen seen;
  readFormatted(source, FormatSpec::compile("(2I2,1P,F5.2,//I3)"), {a, b, w, c}, &seen);

  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(w, 0.012f);  // 12 with two implied decimals and scale 1
  EXPECT_EQ(c, 7);
  EXPECT_EQ(seen.fields,
            (std::vector<std::string>{"0:1+2 ' 1'", "0:3+2 ' 0'", "0:5+5 '   12'", "2:1+3 '7  '"}));
  EXPECT_EQ(seen.kinds, (std::vector<FieldKind>{FieldKind::Integer, FieldKind::Integer,
                                                FieldKind::Real, FieldKind::Integer}));
  EXPECT_EQ(seen.digits[2], 2);
  EXPECT_EQ(seen.scales[2], 1);
  // The slash passes record 2 over: it is consumed, but no field reaches it.
  EXPECT_EQ(seen.records, (std::vector<std::string>{"0 ' 1 0   12 tail' last 9",
                                                    "1 'skipped' last 0", "2 '7' last 3"}));
  EXPECT_EQ(source.recordsRead(), 3u);
}

TEST(ReadObserver, PositioningAndCharacterFieldsReportTheColumnsTheyReach) {
  MemorySource source({"abc4efghij"});
  std::string text(2, ' ');
  std::int32_t n = 0;
  Seen seen;
  readFormatted(source, FormatSpec::compile("(T8,A2,TL6,I1)"), {std::span<char>(text), n}, &seen);
  EXPECT_EQ(text, "hi");
  EXPECT_EQ(n, 4);
  EXPECT_EQ(seen.fields, (std::vector<std::string>{"0:8+2 'hi'", "0:4+1 '4'"}));
  EXPECT_EQ(seen.kinds[0], FieldKind::Characters);
  // The furthest column reached counts, not the last field's.
  EXPECT_EQ(seen.records, (std::vector<std::string>{"0 'abc4efghij' last 9"}));
}

TEST(ReadObserver, AReadThatFailsReportsNoRecordEnd) {
  MemorySource source({"x"});
  std::int32_t n = 0;
  Seen seen;
  EXPECT_THROW(readFormatted(source, FormatSpec::compile("(I1)"), {n}, &seen), RecordError);
  EXPECT_EQ(seen.fields.size(), 1u);
  EXPECT_TRUE(seen.records.empty());
}

}  // namespace
}  // namespace recordio
