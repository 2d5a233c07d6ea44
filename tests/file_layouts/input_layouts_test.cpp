// The parameter files' tables against the formats that read them: each
// field of korveld.in line 1 and each line of tessam.in is read from the
// columns its table names, and the example line of korveld.in reads as the
// values it stands for.
#include <gtest/gtest.h>

#include <array>

#include "field_places.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/tessam_in.h"

namespace file_layouts {
namespace {

using testing::FieldPlace;
using testing::placeOf;
using testing::readPlaces;

TEST(KorveldInLayout, TheParameterFormatReadsEachFieldFromItsColumns) {
  std::array<std::int32_t, 10> values{};
  const std::vector<recordio::InputItem> items(values.begin(), values.end());
  const std::vector<FieldPlace> places = readPlaces(
      korveld_in::kParameterFormat, {std::string(korveld_in::kExampleParameterLine)}, items);
  ASSERT_EQ(places.size(), korveld_in::kParameterFields.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i], placeOf(korveld_in::kParameterFields[i]))
        << korveld_in::kParameterFields[i].name;
  }
  EXPECT_EQ(values, (std::array<std::int32_t, 10>{6, 1250, 2, 6, 1, 10, 0, 1, 1, 5}));
}

TEST(KorveldInLayout, TheExampleLineIsWrittenFieldByField) {
  const std::array<std::string, 10> texts = {"006", "01250", "02", "06", "01",
                                             "10",  "0",     "1",  "1",  "05"};
  EXPECT_EQ(fixedColumnLine(korveld_in::kParameterFields, texts),
            korveld_in::kExampleParameterLine);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(static_cast<int>(texts[i].size()), korveld_in::kParameterFields[i].width());
  }
}

TEST(KorveldInLayout, TheRecordFormatLineIsReadWhole) {
  std::array<char, korveld_in::kRecordFormatLength> text{};
  const recordio::InputItem item{std::span<char>(text)};
  EXPECT_EQ(readPlaces(korveld_in::kRecordFormatFormat, {"(I4,6I1)"}, {&item, 1}),
            (std::vector<FieldPlace>{{0, 1, korveld_in::kRecordFormatLength}}));
}

TEST(TessamInLayout, EachParameterLineIsReadFromItsColumns) {
  for (const tessam_in::ParameterLine& line :
       {tessam_in::kCaseCount, tessam_in::kVariableCount, tessam_in::kMissingTolerated,
        tessam_in::kMinimumCount, tessam_in::kReportMode}) {
    std::int32_t value = 0;
    const recordio::InputItem item{value};
    EXPECT_EQ(readPlaces(line.format, {"01250"}, {&item, 1}),
              (std::vector<FieldPlace>{placeOf(line.field)}))
        << line.field.name;
  }
}

TEST(TessamInLayout, TheDataFormatLineIsReadInCellsUpToItsLastColumn) {
  std::array<char, 4 * tessam_in::kDataFormatCells> cells{};
  std::vector<recordio::InputItem> items;
  for (std::size_t c = 0; c < tessam_in::kDataFormatCells; ++c) {
    items.emplace_back(std::span<char>(cells.data() + 4 * c, 4));
  }
  const std::vector<FieldPlace> places =
      readPlaces(tessam_in::kDataFormatFormat, {"(6I2,F5.2)"}, items);
  ASSERT_EQ(places.size(), tessam_in::kDataFormatCells);
  for (std::size_t c = 0; c < places.size(); ++c) {
    const auto first = static_cast<std::int64_t>(c * tessam_in::kDataFormatCellWidth + 1);
    EXPECT_EQ(places[c], (FieldPlace{0, first, first + 1}));
  }
  EXPECT_EQ(places.back().last, static_cast<std::int64_t>(tessam_in::kDataFormatColumns));
}

TEST(TessamInLayout, ALabelLineIsReadUpToItsWidth) {
  std::array<char, tessam_in::kLabelWidth> label{};
  std::vector<recordio::InputItem> items;
  for (char& c : label) items.emplace_back(std::span<char>(&c, 1));
  const std::vector<FieldPlace> places = readPlaces(tessam_in::kLabelFormat, {"party"}, items);
  ASSERT_EQ(places.size(), tessam_in::kLabelWidth);
  EXPECT_EQ(places.back().last, static_cast<std::int64_t>(tessam_in::kLabelWidth));
}

TEST(FixedColumns, NamesColumnsAndTheLargestNumberAFieldHolds) {
  EXPECT_EQ(columnSpan(korveld_in::kIdist), "column 23");
  EXPECT_EQ(columnSpan(korveld_in::kMapn), "columns 5-9");
  EXPECT_EQ(korveld_in::kMapn.largestValue(), 99999);
  EXPECT_EQ(korveld_in::kKurz.largestValue(), 9);
}

}  // namespace
}  // namespace file_layouts
