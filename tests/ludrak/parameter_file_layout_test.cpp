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

namespace ludrak {
namespace {

using file_layouts::ColumnField;

std::string columns(std::string_view line, const ColumnField& field) {
  return std::string(line.substr(static_cast<std::size_t>(field.first - 1),
                                 static_cast<std::size_t>(field.width())));
}

TEST(EditorLayout, KorveldInHoldsEachEntryInTheColumnsOfItsField) {
  KorveldEntries entries;
  entries.variables = "99";
  entries.cases = "12000";
  entries.lowerClusters = "3";
  entries.upperClusters = "12";
  entries.clusterStep = "2";
  entries.repetitions = "7";
  entries.distance = 4;
  entries.abridged = false;
  entries.saveSolution = true;
  entries.startCall = "42";
  const auto text = korveldFileText(entries);
  ASSERT_TRUE(text);
  const auto lines = splitLines(*text);
  const std::string_view line = lines.front();
  const auto& fields = file_layouts::korveld_in::kParameterFields;
  const std::array<int, fields.size()> expected = {99, 12000, 3, 12, 2, 7, 4, 0, 1, 42};
  ASSERT_EQ(static_cast<int>(line.size()), fields.back().last);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(std::stoi(columns(line, fields[i])), expected[i]) << fields[i].name;
    if (i > 0) {
      for (int column = fields[i - 1].last + 1; column < fields[i].first; ++column) {
        EXPECT_EQ(line[static_cast<std::size_t>(column - 1)], ' ') << "column " << column;
      }
    }
  }
}

TEST(EditorLayout, TheExampleEntriesGiveTheExampleLine) {
  KorveldEntries entries;
  entries.variables = "6";
  entries.cases = "1250";
  entries.lowerClusters = "2";
  entries.upperClusters = "6";
  entries.clusterStep = "1";
  entries.repetitions = "10";
  entries.distance = 0;
  entries.abridged = true;
  entries.saveSolution = true;
  entries.startCall = "5";
  const auto text = korveldFileText(entries);
  ASSERT_TRUE(text);
  EXPECT_EQ(splitLines(*text).front(), file_layouts::korveld_in::kExampleParameterLine);
}

TEST(EditorLayout, TessamInHoldsEachEntryOnItsLineAsWideAsItsField) {
  namespace layout = file_layouts::tessam_in;
  TessamEntries entries;
  entries.cases = "7";
  entries.variables = "3";
  entries.missingTolerated = "1";
  entries.minimumCount = "2";
  entries.dataFormat = "(3I2,F5.2)";
  entries.abridged = true;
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
