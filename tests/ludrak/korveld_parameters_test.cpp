// Reading KORVELD.IN into the KORVELD form's entries and writing it back.
#include "params/korveld_parameters.h"

#include <gtest/gtest.h>

#include "file_layouts/korveld_in.h"
#include "params/text_lines.h"

namespace ludrak {
namespace {

KorveldEntries loaded(bool expectComplete, const std::string& fileText) {
  KorveldEntries entries;
  EXPECT_EQ(loadKorveldFile(fileText, entries), expectComplete) << fileText;
  return entries;
}

KorveldEntries exampleEntries() {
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
  entries.recordFormat = "(I4,6I1)";
  return entries;
}

TEST(KorveldFileText, TheExampleEntriesGiveTheLayoutsExampleLine) {
  const auto text = korveldFileText(exampleEntries());
  ASSERT_TRUE(text);
  EXPECT_EQ(splitLines(*text).front(), file_layouts::korveld_in::kExampleParameterLine);
}

TEST(LoadKorveldFile, ShowsValuesWithoutLeadingZerosOrBlanks) {
  EXPECT_EQ(loaded(true, "006 01250 02 06 01 10 0 1 1 05\r\n  (I4,6I1)  \r\n"), exampleEntries());
}

TEST(LoadKorveldFile, ValuesMaySpanLinesAndBeSeparatedByCommas) {
  auto expected = exampleEntries();
  expected.distance = 4;
  expected.abridged = false;
  expected.saveSolution = false;
  EXPECT_EQ(loaded(true, "6,1250, 2\n6 1 10\r\n4,0\n0 5\n(I4,6I1)\n"), expected);
}

TEST(LoadKorveldFile, FormatIsTheLineAfterTheTenthValue) {
  // Text after the tenth value on its line is not the format.
  EXPECT_EQ(loaded(true, "006 01250 02 06 01 10 0 1 1 05 extra\n(I4,6I1)").recordFormat,
            "(I4,6I1)");
  EXPECT_EQ(loaded(true, "006 01250 02 06 01 10 0 1 1 05\r\n\r\n").recordFormat, "");
}

TEST(LoadKorveldFile, ASeventhValueOfSevenFillsTheBoxesAndSelectsNoDistance) {
  KorveldEntries expected;
  expected.variables = "6";
  expected.cases = "1250";
  expected.lowerClusters = "2";
  expected.upperClusters = "6";
  expected.clusterStep = "1";
  expected.repetitions = "10";
  expected.distance.reset();
  EXPECT_EQ(loaded(false, "006 01250 02 06 01 10 7 0 0 05\r\n(I4,6I1)\r\n"), expected);
}

TEST(LoadKorveldFile, ADistanceThatIsNoWholeNumberFromZeroToFourFails) {
  for (const char* distance : {"5", "-1", "2.5"}) {
    const auto entries =
        loaded(false, std::string("6 10 2 2 1 1 ") + distance + " 1 1 1\n(I4,6I1)\n");
    EXPECT_FALSE(entries.distance.has_value()) << distance;
    EXPECT_EQ(entries.variables, "6");
  }
  EXPECT_EQ(loaded(true, "6 10 2 2 1 1 2.0 1 1 1\n(I4,6I1)\n").distance, 2);
}

TEST(LoadKorveldFile, FailuresBeforeTheValuesAreShownLeaveTheFormUntouched) {
  const KorveldEntries design;
  EXPECT_EQ(loaded(false, ""), design);
  EXPECT_EQ(loaded(false, "006 01250 02 06 01 10 0 1 1\r\n"), design);
  EXPECT_EQ(loaded(false, "006 01250 02 abc 01 10 0 1 1 05\r\n(I4,6I1)\r\n"), design);
  EXPECT_EQ(loaded(false, "006 01250 02 06x 01 10 0 1 1 05\r\n(I4,6I1)\r\n"), design);
}

TEST(LoadKorveldFile, AMissingFormatLineKeepsEverythingElse) {
  auto expected = exampleEntries();
  expected.recordFormat = KorveldEntries{}.recordFormat;
  EXPECT_EQ(loaded(false, "006 01250 02 06 01 10 0 1 1 05"), expected);
  EXPECT_EQ(loaded(false, "006 01250 02 06 01 10 0 1 1 05\r\n"), expected);
}

TEST(KorveldFileText, WritesTheFieldsWithLeadingZerosAndSingleBlanks) {
  EXPECT_EQ(korveldFileText(exampleEntries()), "006 01250 02 06 01 10 0 1 1 05\r\n(I4,6I1)\r\n");
  EXPECT_EQ(korveldFileText(KorveldEntries{}), "000 00000 02 02 01 01 3 1 1 01\r\n(I3,nI1)\r\n");
}

TEST(KorveldFileText, AWideNumberShiftsTheLaterFields) {
  auto entries = exampleEntries();
  entries.cases = "123456";
  entries.lowerClusters = "12abc";
  entries.upperClusters = "abc";
  entries.repetitions = "1 000";
  entries.startCall = "-5";
  entries.abridged = false;
  entries.saveSolution = false;
  entries.distance = 4;
  entries.recordFormat = "  (I4, 6I1) ";
  EXPECT_EQ(korveldFileText(entries), "006 123456 12 00 01 1000 4 0 0 -05\r\n(I4, 6I1)\r\n");
}

TEST(KorveldFileText, RefusesWithoutADistanceOrWithAnUnwritableNumber) {
  auto entries = exampleEntries();
  entries.distance.reset();
  EXPECT_FALSE(korveldFileText(entries).has_value());
  entries = exampleEntries();
  entries.startCall = "1e999";
  EXPECT_FALSE(korveldFileText(entries).has_value());
}

TEST(KorveldFile, WrittenEntriesLoadBackUnchanged) {
  auto entries = exampleEntries();
  for (int distance = 0; distance < kDistanceCount; ++distance) {
    entries.distance = distance;
    entries.abridged = distance % 2 == 0;
    entries.saveSolution = distance % 3 == 0;
    const auto text = korveldFileText(entries);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(loaded(true, *text), entries) << *text;
  }
}

}  // namespace
}  // namespace ludrak
