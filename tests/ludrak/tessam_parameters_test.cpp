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
    const auto entries = loaded(true, std::string("5\n2\n0\n1\n(2I2,F5.2)\n") + c.line6 + "\n");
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
      {"0", "01\r\n"},
      {"-4", "01\r\n"},
      {"2.6", "01\r\n1\r\n2\r\n3\r\n"},
      {"1.4", "01\r\n1\r\n"},
      // Far beyond the range of any integer count: still no label line.
      {"-1e300", "01\r\n"},
      {"-1.7e308", "01\r\n"},
      {"-9223372036854775809", "01\r\n"},
      {"0.4", "01\r\n"},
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

TEST(TessamFileText, AVariablesLineFarBelowOneReadFromTheFileWritesNoLabel) {
  // Read from line 2 of TESSAM.IN, shown as the box shows it, written back.
  const auto entries = loaded(true, "00012\r\n-1e300\r\n00\r\n00001\r\n(I1)\r\n01\r\nx\r\n");
  EXPECT_EQ(entries.variables, "-1e+300");
  EXPECT_TRUE(entries.labels.empty());
  const auto text = tessamFileText(entries);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->substr(text->size() - 10), "(I1)\r\n01\r\n");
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

namespace ludrak {
namespace {

// The labels read from TESSAM.IN are written back: as they stand for the
// variables they belong to, numbers for variables without one, nothing
// beyond the number of variables.
TEST(TessamLabels, AreKeptNumberedOrDroppedByTheNumberOfVariables) {
  const std::string head = "00435\r\n03\r\n00\r\n00001\r\n(3I2,F5.2)\r\n01\r\n";
  const struct {
    const char* name;
    std::string file;        // TESSAM.IN as read at start-up
    const char* variables;   // typed into the box afterwards; null: as read
    std::string labelLines;  // what is written after line 6
  } cases[] = {
      {"kept as read", head + "party\r\n infants \r\nwater-project-cost\r\n", nullptr,
       "party\r\n infants \r\nwater-project-cost\r\n"},
      {"more variables get numbers", head + "party\r\ninfants\r\nwater\r\n", "5",
       "party\r\ninfants\r\nwater\r\n4\r\n5\r\n"},
      {"fewer variables drop the rest", head + "party\r\ninfants\r\nwater\r\n", "2",
       "party\r\ninfants\r\n"},
      {"no variables, no labels", head + "party\r\ninfants\r\nwater\r\n", "0", ""},
      {"a file ending early", head + "party\r\n", nullptr, "party\r\n2\r\n3\r\n"},
      {"lines after the labels are not labels", head + "a\r\nb\r\nc\r\nd\r\ne\r\n", nullptr,
       "a\r\nb\r\nc\r\n"},
      {"an empty label line stays empty", head + "a\r\n\r\nc", nullptr, "a\r\n\r\nc\r\n"},
      {"a file without labels", head, "2", "1\r\n2\r\n"},
  };
  for (const auto& c : cases) {
    TessamEntries entries;
    ASSERT_TRUE(loadTessamFile(c.file, entries)) << c.name;
    if (c.variables != nullptr) entries.variables = c.variables;
    const auto text = tessamFileText(entries);
    ASSERT_TRUE(text.has_value()) << c.name;
    const std::size_t labelsStart = text->find("01\r\n", text->find("(3I2,F5.2)")) + 4;
    EXPECT_EQ(text->substr(labelsStart), c.labelLines) << c.name;
  }
}

TEST(TessamLabels, ALineBreakInALabelCannotAddALine) {
  TessamEntries entries;
  entries.variables = "2";
  entries.labels = {"one\r\ntwo", "three\n"};
  const auto text = tessamFileText(entries);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->substr(text->find("F5.2)\r\n01\r\n") + 11), "one  two\r\nthree \r\n");
}

TEST(TessamLabels, PrintedLabelIsTheFirstEightCharactersPadded) {
  EXPECT_EQ(printedLabel("party"), "party   ");
  EXPECT_EQ(printedLabel("water-project-cost"), "water-pr");
  EXPECT_EQ(printedLabel(""), "        ");
  EXPECT_EQ(tessamLabelLines("1\r\n2\r\n0\r\n1\r\n(I1)\r\n1\r\nyes\r\nno\r\nmaybe\r\n"),
            (std::vector<std::string>{"yes", "no"}));
  EXPECT_TRUE(tessamLabelLines("1\r\n2\r\n").empty());
}

}  // namespace
}  // namespace ludrak
