// The records of korveld.out as korveld writes them with the table's
// formats, against the texts and columns the table gives a reader.
#include <gtest/gtest.h>

#include "field_places.h"
#include "file_layouts/korveld_out.h"

namespace file_layouts {
namespace {

using recordio::OutputItem;
using testing::written;

std::string columns(const std::string& record, const ColumnField& field) {
  return record.substr(static_cast<std::size_t>(field.first - 1),
                       static_cast<std::size_t>(field.width()));
}

std::vector<std::string> write(std::string_view format, std::vector<OutputItem> items) {
  return written(format, items);
}

TEST(KorveldOutLayout, TheParameterEchoGivesTheNumberOfVariables) {
  const auto records = write(korveld_out::kEchoFormat, {16, 435, 160, 2, 5, 1, 10, 3, 1, 1, 1});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[0].starts_with(korveld_out::kEchoVariablesStart));
  EXPECT_EQ(columns(records[0], korveld_out::kEchoVariables), " 16");
  EXPECT_EQ(columns(records[0], korveld_out::kEchoCases), "  435");
  EXPECT_EQ(columns(records[0], korveld_out::kEchoPatterns), " 160");
  EXPECT_TRUE(records[1].starts_with(korveld_out::kEchoClusterCountsStart));
  EXPECT_EQ(columns(records[1], korveld_out::kEchoRepetitions), "10");
  EXPECT_TRUE(records[2].starts_with(korveld_out::kEchoOptionsStart));
  EXPECT_EQ(columns(records[2], korveld_out::kEchoDistance), "3");
}

TEST(KorveldOutLayout, TheMissingAnswersNoteFollowsTheEchoWithItsOwnStart) {
  const auto records = write(korveld_out::kMissingAnswersNoteFormat, {12, 340});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].starts_with(korveld_out::kMissingAnswersNoteStart));
}

TEST(KorveldOutLayout, ListingAndMemberRecordsStartAsTheReaderKnowsThem) {
  EXPECT_TRUE(write(korveld_out::kListingFormat, {1, 12, 1, 0})
                  .front()
                  .starts_with(korveld_out::kListingStart));
  EXPECT_EQ(write(korveld_out::kColumnTitlesFormat, {}).front().substr(0, 4),
            korveld_out::kColumnTitlesStart);
  EXPECT_EQ(write(korveld_out::kEmptyRecordFormat, {}), std::vector<std::string>{""});
}

TEST(KorveldOutLayout, AMemberTakesARecordForTenCodesAndOneForEveryFurtherTwelve) {
  for (int codes : {10, 11, 22, 23}) {
    std::vector<OutputItem> items = {7, 3};
    for (int j = 0; j < codes; ++j) items.emplace_back(j % 2);
    const auto records = write(korveld_out::kMemberFormat, items);
    const int further = codes - korveld_out::kCodesInFirstMemberRecord;
    const int expected = 1 + (further + korveld_out::kCodesInFurtherMemberRecords - 1) /
                                 korveld_out::kCodesInFurtherMemberRecords;
    ASSERT_EQ(static_cast<int>(records.size()), expected) << codes << " codes";
    EXPECT_EQ(columns(records[0], korveld_out::kMemberPattern), "  7");
  }
}

TEST(KorveldOutLayout, SolutionAndClusterHeadings) {
  const auto solution = write(korveld_out::kSolutionHeadingFormat, {7});
  ASSERT_EQ(solution.size(), 4u);
  EXPECT_TRUE(solution.back().starts_with(korveld_out::kSolutionHeadingStart));
  EXPECT_EQ(columns(solution.back(), korveld_out::kRepetition), " 7");

  const auto cluster = write(korveld_out::kClusterHeadingFormat, {3, 1.5f});
  ASSERT_EQ(cluster.size(), 3u);
  EXPECT_TRUE(cluster.back().starts_with(korveld_out::kClusterHeadingStart));
  EXPECT_EQ(columns(cluster.back(), korveld_out::kClusterNumber), " 3");
  EXPECT_EQ(columns(cluster.back(), korveld_out::kDiameterLabel), korveld_out::kDiameterLabel.name);
  EXPECT_EQ(columns(cluster.back(), korveld_out::kDiameter), "    1.5000");
  EXPECT_EQ(static_cast<int>(cluster.back().size()), korveld_out::kDiameter.last);
}

TEST(KorveldOutLayout, VariableNumbersAndPercentagesStandInFieldsOfFour) {
  std::vector<OutputItem> numbers;
  for (std::int32_t j = 1; j <= 35; ++j) numbers.emplace_back(j);
  const auto heading = write(korveld_out::kVariableNumbersFormat, numbers);
  ASSERT_EQ(heading.size(), 4u);
  EXPECT_EQ(heading[0], korveld_out::kFrequencyHeading);
  EXPECT_EQ(heading[2], korveld_out::kFrequencyHeading);
  for (int n = 0; n < korveld_out::kFrequencyFieldsPerRecord; ++n) {
    EXPECT_EQ(std::stoi(columns(heading[1], korveld_out::frequencyField(n))), n + 1);
  }
  EXPECT_EQ(static_cast<int>(heading[1].size()),
            korveld_out::frequencyField(korveld_out::kFrequencyFieldsPerRecord - 1).last);
  EXPECT_EQ(std::stoi(columns(heading[3], korveld_out::frequencyField(4))), 35);

  const auto percentages = write(korveld_out::kPercentagesFormat, {50.0f, 100.0f});
  ASSERT_EQ(percentages.size(), 1u);
  EXPECT_EQ(columns(percentages[0], korveld_out::frequencyField(0)), " 50.");
  EXPECT_EQ(columns(percentages[0], korveld_out::frequencyField(1)), "100.");
  EXPECT_EQ(static_cast<int>(percentages[0].size()), korveld_out::frequencyField(1).last);
}

TEST(KorveldOutLayout, TheTotalsOfACluster) {
  const auto cases = write(korveld_out::kCaseTotalFormat, {2, 435});
  ASSERT_EQ(cases.size(), 1u);
  EXPECT_TRUE(cases[0].starts_with(korveld_out::kCaseTotalStart));
  EXPECT_EQ(columns(cases[0], korveld_out::kCaseTotalCluster), " 2");
  EXPECT_EQ(columns(cases[0], korveld_out::kCaseTotal), "  435");

  const auto patterns = write(korveld_out::kPatternTotalFormat, {12, 160});
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_TRUE(patterns[0].starts_with(korveld_out::kPatternTotalStart));
  EXPECT_EQ(columns(patterns[0], korveld_out::kPatternTotalCluster), "12");
  EXPECT_EQ(columns(patterns[0], korveld_out::kPatternTotal), "  160");
}

TEST(KorveldOutLayout, TheHomogeneityTableAndTheClosingMessage) {
  EXPECT_EQ(write(korveld_out::kHomogeneityHeadingFormat, {}),
            (std::vector<std::string>{"", std::string(korveld_out::kHomogeneityHeading)}));
  const auto row = write(korveld_out::kHomogeneityRowFormat, {2, 10, 1.1666667f});
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(static_cast<int>(row[0].size()), korveld_out::kHomogeneityRowLength);
  EXPECT_EQ(columns(row[0], korveld_out::kRowClusterCount), "       2");
  EXPECT_EQ(columns(row[0], korveld_out::kRowRepetition), "      10");
  const std::string homogeneity = columns(row[0], korveld_out::kRowHomogeneity);
  EXPECT_EQ(homogeneity, "    1.167");
  EXPECT_EQ(homogeneity.size() - homogeneity.find('.') - 1,
            static_cast<std::size_t>(korveld_out::kHomogeneityDecimals));
  EXPECT_EQ(write(korveld_out::kClosingFormat, {}),
            (std::vector<std::string>{"", std::string(korveld_out::kClosingMessage), ""}));
}

}  // namespace
}  // namespace file_layouts
