// The parameter files the converter writes, read back field by field with
// the layouts the programs read them by: every setting stands in its own
// columns or on its own line, as wide as its field.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "conversion.h"
#include "file_layouts/korveld_in.h"
#include "file_layouts/pattern_files.h"
#include "file_layouts/tessam_in.h"
#include "test_support/written_fields.h"

namespace {

using csvprep::RunSettings;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

RunSettings largestSettings() {
  RunSettings s;
  s.nmiss = 99;
  s.mincnt = 99999;
  s.tessamKurz = 1;
  s.nc1 = 3;
  s.nc2 = 98;
  s.ncs = 5;
  s.nmax = 99;
  s.distance = 4;
  s.korveldKurz = 9;
  s.ifix = 2;
  s.start = 99;
  return s;
}

const std::string kThreeItems = "a,b,c\n1,0,1\n0,,1\n";

TEST(ConverterLayout, KorveldInHoldsEachSettingInTheColumnsOfItsField) {
  const RunSettings s = largestSettings();
  const auto written = lines(csvprep::convertCsv(kThreeItems, s).files.korveldIn);
  ASSERT_EQ(written.size(), 2u);
  const auto& fields = file_layouts::korveld_in::kParameterFields;
  EXPECT_EQ(static_cast<int>(written[0].size()), fields.back().last);
  const test_support::WrittenFields read = test_support::writtenFields(written[0], fields);
  EXPECT_EQ(read.values, (std::vector<int>{3, 2, s.nc1, s.nc2, s.ncs, s.nmax, s.distance,
                                           s.korveldKurz, s.ifix, s.start}));
  EXPECT_TRUE(read.blankBetween);
  EXPECT_EQ(written[1], file_layouts::patterns_txt::readingFormat(3));
}

TEST(ConverterLayout, TessamInHoldsEachSettingOnItsLineAsWideAsItsField) {
  const RunSettings s = largestSettings();
  const auto written = lines(csvprep::convertCsv(kThreeItems, s).files.tessamIn);
  namespace layout = file_layouts::tessam_in;
  ASSERT_EQ(written.size(), static_cast<std::size_t>(layout::kFirstLabelLine - 1 + 3));
  const std::pair<layout::ParameterLine, int> expected[] = {{layout::kCaseCount, 2},
                                                            {layout::kVariableCount, 3},
                                                            {layout::kMissingTolerated, 99},
                                                            {layout::kMinimumCount, 99999},
                                                            {layout::kReportMode, 1}};
  for (const auto& [parameter, value] : expected) {
    const std::string& line = written[static_cast<std::size_t>(parameter.line - 1)];
    EXPECT_EQ(static_cast<int>(line.size()), parameter.field.width()) << parameter.field.name;
    EXPECT_EQ(std::stoi(line), value) << parameter.field.name;
  }
  EXPECT_LE(written[layout::kDataFormatLine - 1].size(), layout::kDataFormatColumns);
  for (std::size_t label = layout::kFirstLabelLine - 1; label < written.size(); ++label) {
    EXPECT_LE(written[label].size(), layout::kLabelWidth);
  }
}

}  // namespace
