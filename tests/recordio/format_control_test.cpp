// Format control seen through WRITE: repeats, groups, reversion, colon, the
// end of a statement, record ends and the record length rule. Each case is a
// format, the values written and the records that must come out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/record_stream.h"

namespace recordio {
namespace {

using testing::MemorySink;

struct WriteCase {
  const char* name;
  const char* format;
  std::vector<OutputItem> items;
  std::vector<std::string> records;
};

std::vector<std::string> written(const char* format, const std::vector<OutputItem>& items) {
  MemorySink sink;
  writeFormatted(sink, FormatSpec::compile(format), items);
  return sink.records;
}

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::vector<OutputItem> counting(int n) {
  std::vector<OutputItem> items;
  for (int i = 1; i <= n; ++i) items.emplace_back(std::int32_t{i});
  return items;
}

class WritesRecords : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesRecords, Records) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(written(c.format, c.items), c.records) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Control, WritesRecords,
    ::testing::Values(
        WriteCase{"RevertsToLastTopLevelGroup",
                  "(1X,'NR=',I2,2(1X,I3))",
                  counting(5),
                  {" NR= 1   2   3", "   4   5"}},
        WriteCase{"RepeatedDataItemPerRecord",
                  "(1X,3I4)",
                  counting(7),
                  {"    1   2   3", "    4   5   6", "    7"}},
        WriteCase{
            "RevertsToBeginningWithoutInnerGroup",
            "(2/,'CLUSTER ',I2,': DIAMETER=',F10.4)",
            {std::int32_t{1}, 2.5f, std::int32_t{2}, 0.5f},
            {"", "", "CLUSTER  1: DIAMETER=    2.5000", "", "", "CLUSTER  2: DIAMETER=    0.5000"}},
        WriteCase{"InnerGroupAloneIsReversionPoint", "((I2))", counting(3), {" 1", " 2", " 3"}},
        WriteCase{"ReversionSkipsItemsBeforeGroup", "(I2,(I3))", counting(3), {" 1  2", "  3"}},
        WriteCase{"ReversionRepeatCountAppliesAgain",
                  "('A',2(I2),'B')",
                  counting(5),
                  {"A 1 2B", " 3 4B", " 5"}},
        WriteCase{"ControlItemsOnlyWithoutValues", "(1X,'TITLE')", {}, {" TITLE"}},
        WriteCase{
            "GroupWithoutDataRepeatedInFull", "('1',132('*'))", {}, {"1" + std::string(132, '*')}},
        WriteCase{"ItemsBeforeNextDataItemStillProcessed",
                  "(1X,54X,A1,50(1X,A1))",
                  {std::string_view("1"), std::string_view("2"), std::string_view("3")},
                  {spaces(55) + "1 2 3"}},
        WriteCase{"StatementEndsAtDataItemWithoutValue", "(I2,'A',I2,'B')", counting(1), {" 1A"}},
        WriteCase{"ColonEndsWhenNoValueLeft", "(I2,:,'A',I2)", counting(1), {" 1"}},
        WriteCase{"ColonDoesNothingWhileValuesRemain", "(I2,:,'A',I2)", counting(2), {" 1A 2"}},
        WriteCase{"SkipAloneMakesEmptyRecord", "(1X)", {}, {""}},
        WriteCase{"SlashFirstGivesEmptyRecord",
                  "(/,1X,'HOMOGENEITY ACHIEVED OVER ITERATIONS:')",
                  {},
                  {"", " HOMOGENEITY ACHIEVED OVER ITERATIONS:"}},
        WriteCase{
            "SkipFillsNothing", "(/,1X,2/,'NR=',I2)", {std::int32_t{7}}, {"", "", "", "NR= 7"}},
        WriteCase{"RecordLengthIsFurthestFilledColumn",
                  "(1X,50I6)",
                  counting(120),
                  {[] {
                     std::string r = " ";
                     for (int i = 1; i <= 50; ++i) r += spaces(5 - (i >= 10)) + std::to_string(i);
                     return r;
                   }(),
                   [] {
                     std::string r = " ";
                     for (int i = 51; i <= 100; ++i)
                       r += spaces(4 - (i >= 100)) + std::to_string(i);
                     return r;
                   }(),
                   [] {
                     std::string r = " ";
                     for (int i = 101; i <= 120; ++i) r += spaces(3) + std::to_string(i);
                     return r;
                   }()}},
        WriteCase{"ModesLastAcrossReversion", "(SP,I3,(I3))", counting(3), {" +1 +2", " +3"}},
        WriteCase{"SignModeOffAgain", "(SP,I3,SS,I3,S,I3)", counting(3), {" +1  2  3"}},
        WriteCase{"TabToColumn", "(T5,'X')", {}, {"    X"}},
        WriteCase{"TabLeftOverwrites", "('ABCDE',TL3,'Z')", {}, {"ABZDE"}},
        WriteCase{"TabLeftStopsAtColumnOne", "('AB',TL5,'C')", {}, {"CB"}},
        WriteCase{"TabBackKeepsRecordLength", "('A',T10,TL5,'B')", {}, {"A   B"}},
        WriteCase{"TabRightMovesOn", "(TR2,'C')", {}, {"  C"}},
        WriteCase{"TrailingPositioningAddsNothing", "('A',10X,T40)", {}, {"A"}},
        WriteCase{"FieldInColumn1024", "(T1024,I1)", counting(1), {spaces(1023) + "1"}},
        WriteCase{"LiteralFillsToColumn1024", "(1024('*'))", {}, {std::string(1024, '*')}},
        WriteCase{"HugeGroupOfPositioningInOneStep",
                  "(2000000000(2000000000X),T1,I2)",
                  counting(1),
                  {" 1"}},
        WriteCase{
            "NestedHugePositioningSaturates",
            "(2(2000000000(2000000000(2000000000X))),2000000000(2000000000(TL2000000000)),T1,I2)",
            counting(1),
            {" 1"}},
        WriteCase{"HugeRepeatOfLiteralCycle", "(999999999('X',T1,'Y',T3))", {}, {"Y X"}},
        WriteCase{"LiteralGroupAdvancingByOne", "(3(TL1,'AB'))", {}, {"AAAB"}},
        WriteCase{"EmptyGroupsAreHarmless", "((),I1,2000000000())", counting(1), {"1"}},
        WriteCase{"FixedFormatSlashCount", "(I1,2/,I1)", counting(2), {"1", "", "2"}}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(NoAdvance, LastRecordGoesOutWithoutLineEnd) {
  MemorySink sink;
  writeFormatted(sink, FormatSpec::compile("('A',/,'B',$)"), {});
  EXPECT_EQ(sink.records, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(sink.lineEnds, (std::vector<bool>{true, false}));
}

struct ControlError {
  const char* format;
  std::vector<OutputItem> items;
  ErrorClass errorClass;
  int number;
};

class StopsWrite : public ::testing::TestWithParam<ControlError> {};

TEST_P(StopsWrite, WithError) {
  const ControlError& c = GetParam();
  MemorySink sink;
  try {
    writeFormatted(sink, FormatSpec::compile(c.format), c.items);
    FAIL() << c.format;
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorClass(), c.errorClass) << c.format << ": " << e.what();
    EXPECT_EQ(e.number(), c.number) << c.format << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, StopsWrite,
    ::testing::Values(ControlError{"(1X,'TITLE')", counting(1), ErrorClass::FM, 19},
                      ControlError{"(I2,(1X))", counting(2), ErrorClass::FM, 19},
                      ControlError{"()", counting(1), ErrorClass::FM, 19},
                      ControlError{"((),I1,2000000000())", counting(2), ErrorClass::FM, 19},
                      ControlError{"(1020X,I5)", counting(1), ErrorClass::IO, 27},
                      ControlError{"('A',T1025,'B')", {}, ErrorClass::IO, 27},
                      ControlError{"(1025('*'))", {}, ErrorClass::IO, 27},
                      ControlError{"(999999999(999999999(1X)),I2)", counting(1), ErrorClass::IO,
                                   27},
                      ControlError{"(999999999(TL1,'AB'))", {}, ErrorClass::IO, 27},
                      ControlError{"(A1025)", {std::string_view("x")}, ErrorClass::IO, 27}));

TEST(WriteError, RecordsBeforeTheFailureAreSentAndTheOneBeingBuiltIsNot) {
  MemorySink sink;
  EXPECT_THROW(writeFormatted(sink, FormatSpec::compile("(I2/I2,F5.1)"), counting(3)), RecordError);
  EXPECT_EQ(sink.records, (std::vector<std::string>{" 1"}));
}

}  // namespace
}  // namespace recordio
