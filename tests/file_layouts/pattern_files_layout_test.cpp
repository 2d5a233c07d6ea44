// The pattern files' tables against the formats tessam writes them with:
// every value of a pattern stands where valuePlace says and every record is
// as wide as recordWidth says, also when a pattern of more than 50 codes goes
// on in a second record, and the format the checks suggest reads each value
// back from that place.
#include <gtest/gtest.h>

#include <numeric>

#include "field_places.h"
#include "file_layouts/pattern_files.h"

namespace file_layouts {
namespace {

using testing::FieldPlace;
using testing::readPlaces;
using testing::written;

FieldPlace expectedPlace(int value) {
  const patterns_txt::ValuePlace place = patterns_txt::valuePlace(value);
  return {static_cast<std::size_t>(place.record), place.first, place.first + place.width - 1};
}

class PatternsLayout : public ::testing::TestWithParam<int> {};

TEST_P(PatternsLayout, TheWrittenRecordsHoldEachValueWhereTheTableSays) {
  const int variables = GetParam();
  // A count of 1234 and the codes 1, 0, 1, ... so that every value is seen.
  std::vector<recordio::OutputItem> items{std::int32_t{1234}};
  for (int j = 1; j <= variables; ++j) items.emplace_back(std::int32_t{j % 2});
  const std::vector<std::string> records = written(patterns_txt::kRecordFormat, items);
  ASSERT_EQ(static_cast<int>(records.size()), patterns_txt::recordsPerPattern(variables));
  EXPECT_EQ(static_cast<int>(records.front().size()) - patterns_txt::kCount.width(),
            patterns_txt::codesInFirstRecord(variables));
  for (std::size_t record = 0; record < records.size(); ++record) {
    EXPECT_EQ(static_cast<int>(records[record].size()),
              patterns_txt::recordWidth(variables, static_cast<int>(record)))
        << "record " << record;
  }
  for (int value = 0; value <= variables; ++value) {
    const patterns_txt::ValuePlace place = patterns_txt::valuePlace(value);
    const std::string field =
        records[static_cast<std::size_t>(place.record)].substr(place.first - 1, place.width);
    const std::string expected = value == 0 ? "1234" : std::to_string(value % 2);
    EXPECT_EQ(field.substr(field.size() - expected.size()), expected) << "value " << value;
  }

  std::vector<std::int32_t> values(static_cast<std::size_t>(variables) + 1);
  const std::vector<recordio::InputItem> targets(values.begin(), values.end());
  const std::vector<FieldPlace> places =
      readPlaces(patterns_txt::readingFormat(variables), records, targets);
  ASSERT_EQ(places.size(), values.size());
  for (int value = 0; value <= variables; ++value) {
    EXPECT_EQ(places[static_cast<std::size_t>(value)], expectedPlace(value)) << "value " << value;
  }
  EXPECT_EQ(values.front(), 1234);
}

// Every L that tessam.in's two columns can give.
INSTANTIATE_TEST_SUITE_P(VariableCounts, PatternsLayout, ::testing::Range(1, 100));

TEST(PatternsLayout, TheReadingFormatTakesAtMostOneRecordOfCodes) {
  EXPECT_EQ(patterns_txt::readingFormat(6), "(I4,6I1)");
  EXPECT_EQ(patterns_txt::readingFormat(60), "(I4,50I1)");
}

TEST(PatternsLayout, AMissingCodeIsWrittenAsTheUnfitMark) {
  const std::vector<recordio::OutputItem> items{std::int32_t{3}, std::int32_t{-1}};
  EXPECT_EQ(written(patterns_txt::kRecordFormat, items).front().back(), patterns_txt::kUnfitCode);
}

TEST(PatternNumberAndTotalLayouts, EachRecordHoldsItsNumberInItsColumns) {
  const std::vector<recordio::OutputItem> number{std::int32_t{-1}};
  EXPECT_EQ(written(patnums_txt::kRecordFormat, number).front(),
            std::string(patnums_txt::kPatternNumber.width() - 2, ' ') + "-1");
  const std::vector<recordio::OutputItem> total{std::int32_t{160}};
  EXPECT_EQ(written(numpats_txt::kRecordFormat, total).front(),
            std::string(numpats_txt::kPatternTotal.width() - 3, ' ') + "160");
}

}  // namespace
}  // namespace file_layouts
