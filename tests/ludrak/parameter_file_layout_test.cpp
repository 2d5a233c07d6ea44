// The parameter files the editor writes, read back field by field with the
// layouts the console programs read them by: every entry stands in the
// columns of its field, or on its line as wide as its field.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "file_layouts/korveld_in.h"
#include "file_layouts/tessam_in.h"
#include "params/korveld_parameters.h"
#include "params/tessam_parameters.h"
#include "params/text_lines.h"
#include "test_support/written_fields.h"

namespace ludrak {
namespace {

TEST(EditorLayout, KorveldInHoldsEachEntryInTheColumnsOfItsField) {
  const KorveldEntries entries{.variables = "99",
                               .cases = "12000",
                               .lowerClusters = "3",
                               .upperClusters = "12",
                               .clusterStep = "2",
                               .repetitions = "7",
                               .startCall = "42",
                               .distance = 4,
                               .abridged = false,
                               .saveSolution = true};
  const auto text = korveldFileText(entries);
  ASSERT_TRUE(text);
  const std::string_view line = splitLines(*text).front();
  const auto& fields = file_layouts::korveld_in::kParameterFields;
  EXPECT_EQ(static_cast<int>(line.size()), fields.back().last);
  const test_support::WrittenFields read = test_support::writtenFields(line, fields);
  EXPECT_EQ(read.values, (std::vector<int>{99, 12000, 3, 12, 2, 7, 4, 0, 1, 42}));
  EXPECT_TRUE(read.blankBetween);
}

TEST(EditorLayout, TessamInHoldsEachEntryOnItsLineAsWideAsItsField) {
  namespace layout = file_layouts::tessam_in;
  const TessamEntries entries{.cases = "7",
                              .variables = "3",
                              .missingTolerated = "1",
                              .minimumCount = "2",
                              .dataFormat = "(3I2,F5.2)",
                              .abridged = true,
                              .labels = {}};
  const auto text = tessamFileText(entries);
  ASSERT_TRUE(text);
  const auto lines = splitLines(*text);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(layout::kFirstLabelLine - 1 + 3));
  const std::pair<layout::ParameterLine, int> expected[] = {{layout::kCaseCount, 7},
                                                            {layout::kVariableCount, 3},
                                                            {layout::kMissingTolerated, 1},
                                                            {layout::kMinimumCount, 2},
                                                            {layout::kReportMode, 1}};
  for (const auto& [parameter, value] : expected) {
    const std::string_view line = lines[static_cast<std::size_t>(parameter.line - 1)];
    EXPECT_EQ(static_cast<int>(line.size()), parameter.field.width()) << parameter.field.name;
    EXPECT_EQ(std::stoi(std::string(line)), value) << parameter.field.name;
  }
  EXPECT_EQ(lines[layout::kDataFormatLine - 1], "(3I2,F5.2)");
  EXPECT_EQ(lines[layout::kFirstLabelLine - 1], "1");
}

}  // namespace
}  // namespace ludrak
