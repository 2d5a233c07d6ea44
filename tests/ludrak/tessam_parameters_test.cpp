// Reading TESSAM.IN into the TESSAM form's entries and writing it back.
#include "params/tessam_parameters.h"

#include <gtest/gtest.h>

namespace ludrak {
namespace {

TessamEntries loaded(bool expectComplete, const std::string& fileText) {
  TessamEntries entries;
  EXPECT_EQ(loadTessamFile(fileText, entries), expectComplete) << fileText;
  return entries;
}

TEST(LoadTessamFile, ShowsNumbersWithABlankAndTheTrimmedFormat) {
  const auto entries = loaded(
      true, "01250\r\n06\r\n00\r\n00001\r\n  (6I2,F5.2) \r\n00\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_EQ(entries.cases, " 1250");
  EXPECT_EQ(entries.variables, " 6");
  EXPECT_EQ(entries.missingTolerated, " 0");
  EXPECT_EQ(entries.minimumCount, " 1");
  EXPECT_EQ(entries.dataFormat, "(6I2,F5.2)");
  EXPECT_FALSE(entries.abridged);
}

TEST(LoadTessamFile, OutputChoiceIsAbridgedForEveryValueButZero) {
  const struct {
    const char* line6;
    bool abridged;
  } cases[] = {{"01", true}, {"00", false}, {"02", true}, {"", false}, {"-1", true}, {"x", false}};
  for (const auto& c : cases) {
    const auto entries =
        loaded(true, std::string("5\n2\n0\n1\n(2I2,F5.2)\n") + c.line6 + "\n");
    EXPECT_EQ(entries.abridged, c.abridged) << '"' << c.line6 << '"';
  }
}

TEST(LoadTessamFile, TakesLfEndingsAndALastLineWithoutEnd) {
  const auto entries = loaded(true, "-3\nabc\n12abc\n1 000\n(nI2,F5.2)\r\n01");
  EXPECT_EQ(entries.cases, "-3");
  EXPECT_EQ(entries.variables, " 0");
  EXPECT_EQ(entries.missingTolerated, " 12");
  EXPECT_EQ(entries.minimumCount, " 1000");
  EXPECT_TRUE(entries.abridged);
}

TEST(LoadTessamFile, AShortFileKeepsWhatWasReadAndTheDesignValuesAfterIt) {
  const TessamEntries design;
  EXPECT_EQ(loaded(false, ""), design);

  auto twoLines = design;
  twoLines.cases = " 40";
  twoLines.variables = " 3";
  EXPECT_EQ(loaded(false, "00040\r\n03\r\n"), twoLines);

  auto fiveLines = twoLines;
  fiveLines.missingTolerated = " 1";
  fiveLines.minimumCount = " 2";
  fiveLines.dataFormat = "(3I2,F5.2)";
  EXPECT_EQ(loaded(false, "00040\r\n03\r\n01\r\n00002\r\n(3I2,F5.2)\r\n"), fiveLines);
}

TEST(LoadTessamFile, ANumberTooLargeFailsAtItsLine) {
  auto expected = TessamEntries{};
  expected.cases = " 7";
  EXPECT_EQ(loaded(false, "7\n1e999\n0\n1\n(I1)\n0\n"), expected);
}

TEST(TessamFileText, WritesTheSixLinesAndOneLabelPerVariable) {
  TessamEntries entries;
  entries.cases = "1250";
  entries.variables = "6";
  entries.missingTolerated = "0";
  entries.minimumCount = "1";
  entries.dataFormat = "(6I2,F5.2)";
  entries.abridged = false;
  EXPECT_EQ(tessamFileText(entries),
            "01250\r\n06\r\n00\r\n00001\r\n(6I2,F5.2)\r\n00\r\n"
            "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
}

TEST(TessamFileText, TakesTheNumericValueOfFreeText) {
  TessamEntries entries;
  entries.cases = "12abc";
  entries.variables = "abc";
  entries.missingTolerated = " -5";
  entries.minimumCount = "1 000";
  entries.dataFormat = "   (nI2,F5.2)  ";
  EXPECT_EQ(tessamFileText(entries), "00012\r\n00\r\n-05\r\n01000\r\n(nI2,F5.2)\r\n01\r\n");
}

TEST(TessamFileText, MoreDigitsThanTheFieldAreAllWritten) {
  TessamEntries entries;
  entries.cases = "123456";
  entries.variables = "100";
  const auto text = tessamFileText(entries);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->substr(0, 13), "123456\r\n100\r\n");
  EXPECT_EQ(text->substr(text->size() - 9), "99\r\n100\r\n");
}

TEST(TessamFileText, LabelCountFollowsTheRoundedVariablesLine) {
  const struct {
    const char* variables;
    const char* expectedTail;
  } cases[] = {
      {"0", "01\r\n"},          {"-4", "01\r\n"},
      {"2.6", "01\r\n1\r\n2\r\n3\r\n"}, {"1.4", "01\r\n1\r\n"},
  };
  for (const auto& c : cases) {
    TessamEntries entries;
    entries.variables = c.variables;
    const auto text = tessamFileText(entries);
    ASSERT_TRUE(text.has_value());
    const std::string tail = c.expectedTail;
    EXPECT_EQ(text->substr(text->find("(nI2,F5.2)\r\n") + 12), tail) << c.variables;
  }
}

TEST(TessamFileText, RefusesNumbersItCannotWrite) {
  for (const char* variables : {"1e999", "1E9"}) {
    TessamEntries entries;
    entries.variables = variables;
    EXPECT_FALSE(tessamFileText(entries).has_value()) << variables;
  }
  TessamEntries entries;
  entries.minimumCount = "1e400";
  EXPECT_FALSE(tessamFileText(entries).has_value());
}

}  // namespace
}  // namespace ludrak
