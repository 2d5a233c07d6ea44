// Formatted READ: a format, the records of the file and the values the list
// items must hold afterwards; then a table of records that stop the READ
// with an IO or FM error. The item kinds follow the expected values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/record_stream.h"

namespace recordio {
namespace {

using testing::MemorySource;
using Value = std::variant<std::int32_t, float, std::string>;

// Variables of the kinds of the expected values, filled with markers so an
// untouched variable shows.
struct Variables {
  explicit Variables(const std::vector<Value>& shapes) : values(shapes) {
    for (Value& v : values) {
      if (auto* s = std::get_if<std::string>(&v))
        *s = std::string(s->size(), '#');
      else if (std::holds_alternative<std::int32_t>(v))
        v = std::int32_t{-999};
      else
        v = -999.0f;
    }
    for (Value& v : values) {
      if (auto* i = std::get_if<std::int32_t>(&v))
        items.emplace_back(*i);
      else if (auto* f = std::get_if<float>(&v))
        items.emplace_back(*f);
      else
        items.emplace_back(std::span<char>(std::get<std::string>(v)));
    }
  }
  std::vector<Value> values;
  std::vector<InputItem> items;
};

struct ReadCase {
  const char* format;
  std::vector<std::string> records;
  std::vector<Value> expected;
};

class ReadsValues : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsValues, Values) {
  const ReadCase& c = GetParam();
  Variables vars(c.expected);
  MemorySource source(c.records);
  readFormatted(source, FormatSpec::compile(c.format, FormatOrigin::RunTime), vars.items);
  EXPECT_EQ(vars.values, c.expected) << c.format;
  EXPECT_EQ(source.recordsRead(), c.records.size()) << c.format;
}

using I = std::int32_t;
const std::string kBlanks70(70, ' ');
constexpr I kAB = 0x20204241;    // "AB  " in memory order
constexpr I kABCD = 0x44434241;  // "ABCD"

INSTANTIATE_TEST_SUITE_P(
    Integer, ReadsValues,
    ::testing::Values(ReadCase{"(I5)", {"  123"}, {I{123}}}, ReadCase{"(I5)", {"+0123"}, {I{123}}},
                      ReadCase{"(I5)", {"   -7"}, {I{-7}}}, ReadCase{"(I5)", {"1 2  "}, {I{12}}},
                      ReadCase{"(BZ,I5)", {"1 2  "}, {I{10200}}},
                      ReadCase{"(BZ,I5)", {"   -7"}, {I{-7}}},
                      ReadCase{"(BZ,I5)", {"   - "}, {I{0}}},
                      ReadCase{"(BZ,I5,BN,I5)", {"1 2  1 2  "}, {I{10200}, I{12}}},
                      ReadCase{"(I5)", {"     "}, {I{0}}},
                      ReadCase{"(I3,1X,I5)", {""}, {I{0}, I{0}}}, ReadCase{"(I5)", {"12"}, {I{12}}},
                      ReadCase{"(I5.3)", {"    7"}, {I{7}}},
                      ReadCase{"(I11)", {"-2147483648"}, {std::numeric_limits<I>::min()}},
                      ReadCase{"(I11)", {" 2147483647"}, {std::numeric_limits<I>::max()}},
                      ReadCase{"(I20)", {"00000000002147483647"}, {std::numeric_limits<I>::max()}},
                      ReadCase{"(2I3)", {" 12 34 56"}, {I{12}, I{34}}}));

INSTANTIATE_TEST_SUITE_P(
    Real, ReadsValues,
    ::testing::Values(
        ReadCase{"(F5.2)", {"  123"}, {1.23f}}, ReadCase{"(F5.2)", {" 1.5 "}, {1.5f}},
        ReadCase{"(F5.2)", {"-.5  "}, {-0.5f}}, ReadCase{"(F5.2)", {" 25E1"}, {2.5f}},
        ReadCase{"(F5.2)", {"     "}, {0.0f}}, ReadCase{"(F5.2)", {"1 2 3"}, {1.23f}},
        ReadCase{"(BZ,F5.2)", {"1 2 3"}, {102.03f}}, ReadCase{"(BZ,F5.2)", {"1.5  "}, {1.5f}},
        ReadCase{"(BZ,F6.2)", {" 25E1 "}, {2.5e9f}}, ReadCase{"(F6.2)", {"1.5+1 "}, {15.0f}},
        ReadCase{"(F6.2)", {"15-1  "}, {0.015f}}, ReadCase{"(F8.2)", {"1.5d+01 "}, {15.0f}},
        ReadCase{"(F6.0)", {"  1e-1"}, {0.1f}}, ReadCase{"(E10.3)", {"    1.5E2 "}, {150.0f}},
        ReadCase{"(E10.3)", {"      1500"}, {1.5f}}, ReadCase{"(D10.3)", {"    1.5D2 "}, {150.0f}},
        ReadCase{"(G10.3)", {"   1.5    "}, {1.5f}}, ReadCase{"(Q10.0)", {"    1.5Q2 "}, {150.0f}},
        ReadCase{"(E10.3E2)", {"  -2.5    "}, {-2.5f}}, ReadCase{"(2P,F5.0)", {"  123"}, {1.23f}},
        ReadCase{"(-2P,F5.0)", {"  123"}, {12300.0f}}, ReadCase{"(2P,F6.0)", {"1.23E2"}, {123.0f}},
        ReadCase{"(2P,F5.1)", {"  1.5"}, {0.015f}}, ReadCase{"(F12.0)", {"0.1"}, {0.1f}},
        ReadCase{"(F10.0)", {"16777217"}, {16777216.0f}},
        ReadCase{"(F30.0)", {"1.000000059604644776257987"}, {1.0f}},
        ReadCase{"(F20.0)", {"3.4028235E38"}, {std::numeric_limits<float>::max()}},
        ReadCase{"(F10.0)", {"1E-50"}, {0.0f}}, ReadCase{"(F10.0)", {"1E-9999999"}, {0.0f}},
        ReadCase{"(F10.2)", {"-0"}, {-0.0f}}));

INSTANTIATE_TEST_SUITE_P(
    Characters, ReadsValues,
    ::testing::Values(ReadCase{"(A80)", {"ABCDEFGHIJ"}, {std::string("ABCDEFGHIJ") + kBlanks70}},
                      ReadCase{"(A3)", {"ABCDE"}, {std::string("ABC  ")}},
                      ReadCase{"(A5)", {"ABCDE"}, {std::string("CDE")}},
                      ReadCase{"(A)", {"ABCDE"}, {std::string("ABC")}},
                      ReadCase{"(A2)", {"AB"}, {kAB}}, ReadCase{"(A4)", {"ABCD"}, {kABCD}},
                      ReadCase{"(A)", {"ABCD"}, {kABCD}}, ReadCase{"(A6)", {"xxABCD"}, {kABCD}},
                      ReadCase{"(2A1)", {"AB"}, {std::string("A"), std::string("B")}},
                      ReadCase{"(A3)", {"a\tb"}, {std::string("a\tb")}}));

INSTANTIATE_TEST_SUITE_P(
    PositionsAndRecords, ReadsValues,
    ::testing::Values(
        ReadCase{"(T3,I2)", {"1234"}, {I{34}}}, ReadCase{"(5X,I1)", {"123456"}, {I{6}}},
        ReadCase{"(I1,TL1,I1)", {"7"}, {I{7}, I{7}}}, ReadCase{"(TL5,I1)", {"9"}, {I{9}}},
        ReadCase{"(TR2,I1)", {"123"}, {I{3}}}, ReadCase{"(X,I1)", {"12"}, {I{2}}},
        ReadCase{"(2000X,T1,I1)", {"5"}, {I{5}}}, ReadCase{"(T1024,I1)", {""}, {I{0}}},
        ReadCase{"(T1020,A5)", {std::string(1019, ' ') + "ABCDE"}, {std::string("ABCDE")}},
        ReadCase{"(I2/I2)", {"1", "2"}, {I{1}, I{2}}},
        ReadCase{"(I2)", {"1", "2", "3"}, {I{1}, I{2}, I{3}}}, ReadCase{"(I2)", {" 1 2"}, {I{1}}},
        ReadCase{"(//,I1)", {"1", "2", "3"}, {I{3}}},
        ReadCase{"((I2))", {" 1 2", " 3"}, {I{1}, I{3}}},
        ReadCase{"(I2,(I3))", {" 1  2", "  3"}, {I{1}, I{2}, I{3}}},
        ReadCase{"(I2,/)", {"1", "2"}, {I{1}}}, ReadCase{"(I2)", {"1"}, {}},
        ReadCase{"(I1,:,'X')", {"1"}, {I{1}}}, ReadCase{"(S,SP,SS,$,\\,I1)", {"4"}, {I{4}}},
        ReadCase{"(BZ,I2,(I2))", {"1 1 ", "1 "}, {I{10}, I{10}, I{10}}},
        ReadCase{"(Z8)", {"000000FF"}, {I{255}}}));

struct ReadError {
  const char* format;
  std::vector<std::string> records;
  std::vector<Value> items;
  ErrorClass errorClass;
  int number;
};

class StopsRead : public ::testing::TestWithParam<ReadError> {};

TEST_P(StopsRead, WithError) {
  const ReadError& c = GetParam();
  Variables vars(c.items);
  MemorySource source(c.records);
  try {
    readFormatted(source, FormatSpec::compile(c.format, FormatOrigin::RunTime), vars.items);
    FAIL() << c.format;
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorClass(), c.errorClass) << c.format << ": " << e.what();
    EXPECT_EQ(e.number(), c.number) << c.format << ": " << e.what();
  }
}

constexpr auto IO = ErrorClass::IO;
constexpr auto FM = ErrorClass::FM;

INSTANTIATE_TEST_SUITE_P(
    Errors, StopsRead,
    ::testing::Values(
        ReadError{"(I5)", {"  1.5"}, {I{}}, IO, 7}, ReadError{"(I5)", {"1 - 2"}, {I{}}, IO, 7},
        ReadError{"(I5)", {"   - "}, {I{}}, IO, 7}, ReadError{"(I5)", {"  +-1"}, {I{}}, IO, 7},
        ReadError{"(I5)", {"\t  12"}, {I{}}, IO, 7}, ReadError{"(I5)", {" 1\t2 "}, {I{}}, IO, 7},
        ReadError{"(I3)", {"***"}, {I{}}, IO, 7}, ReadError{"(I3)", {"1a "}, {I{}}, IO, 7},
        ReadError{"(I11)", {" 2147483648"}, {I{}}, IO, 37},
        ReadError{"(I11)", {"-2147483649"}, {I{}}, IO, 37},
        ReadError{"(I30)", {"999999999999999999999999999999"}, {I{}}, IO, 37},
        ReadError{"(F5.2)", {"1.2.3"}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"  +  "}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {" .   "}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"  E5 "}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {" 1E  "}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"1.5x "}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"*****"}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"1E5E2"}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"1.5\t"}, {0.0f}, IO, 7},
        ReadError{"(F6.1)", {"  +1.E"}, {0.0f}, IO, 7},
        ReadError{"(F5.2)", {"1+   "}, {0.0f}, IO, 7},
        ReadError{"(F10.0)", {"1E39"}, {0.0f}, IO, 38},
        ReadError{"(F10.0)", {"-1E39"}, {0.0f}, IO, 38},
        ReadError{"(F10.0)", {"1D99999"}, {0.0f}, IO, 38},
        ReadError{"(F20.0)", {"3.40282357E38"}, {0.0f}, IO, 38},
        ReadError{"(I2)", {"12"}, {0.0f}, IO, 10},
        ReadError{"(I2)", {"12"}, {std::string("  ")}, IO, 10},
        ReadError{"(F5.2)", {"12"}, {I{}}, IO, 10},
        ReadError{"(F5.2)", {"12"}, {std::string("  ")}, IO, 10},
        ReadError{"(E9.2)", {"12"}, {I{}}, IO, 10}, ReadError{"(D9.2)", {"12"}, {I{}}, IO, 10},
        ReadError{"(G9.2)", {"12"}, {I{}}, IO, 10}, ReadError{"(Q9.2)", {"12"}, {I{}}, IO, 10},
        ReadError{"(L2)", {"T"}, {I{}}, IO, 10}, ReadError{"(L2)", {"T"}, {0.0f}, IO, 10},
        ReadError{"(T1024,I2)", {""}, {I{}}, IO, 27}, ReadError{"(1024X,I1)", {""}, {I{}}, IO, 27},
        ReadError{"(A1025)", {""}, {std::string(1025, ' ')}, IO, 27},
        ReadError{"(A)", {""}, {std::string(1025, ' ')}, IO, 27},
        ReadError{"(I2/I2)", {"1"}, {I{}, I{}}, IO, 9}, ReadError{"('X')", {"1"}, {}, FM, 18},
        ReadError{"(1X,'TITLE')", {"1"}, {}, FM, 18}, ReadError{"(I1,'X')", {"1"}, {I{}}, FM, 18},
        ReadError{"(I1,'X',I1)", {"12"}, {I{}, I{}}, FM, 18},
        ReadError{"(3HABC)", {""}, {}, FM, 18}, ReadError{"(1X)", {"1"}, {I{}}, FM, 19},
        ReadError{"(I1,(1X))", {"1", "2"}, {I{}, I{}}, FM, 19}));

TEST(ReadError, VariablesFilledBeforeTheFaultKeepTheirValues) {
  Variables vars({I{}, I{}, I{}});
  MemorySource source({" 1 2x3"});
  EXPECT_THROW(readFormatted(source, FormatSpec::compile("(3I2)"), vars.items), RecordError);
  EXPECT_EQ(vars.values, (std::vector<Value>{I{1}, I{2}, I{-999}}));
}

TEST(ReadError, MessageNamesRecordColumnAndField) {
  Variables vars({I{}, I{}});
  MemorySource source({"  12", "  3x5"});
  try {
    readFormatted(source, FormatSpec::compile("(I4/1X,I4)"), vars.items);
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_NE(e.message().find("record 2"), std::string::npos) << e.what();
    EXPECT_NE(e.message().find("column 4"), std::string::npos) << e.what();
    EXPECT_NE(e.message().find("I4"), std::string::npos) << e.what();
  }
}

// The column of a fault is one of the record: for a number too large, where
// the number begins, inside its field.
TEST(ReadError, ColumnOfAFieldFaultIsInsideTheField) {
  struct Case {
    const char* format;
    const char* record;
    const char* column;
  };
  for (const Case& c : {Case{"(6X,F5.0)", "      1E99 ", "column 7:"},
                        Case{"(6X,F5.0)", "      -9E99", "column 8:"},
                        Case{"(6X,I11)", "      99999999999", "column 7:"}}) {
    Variables vars({c.format[4] == 'F' ? Value{0.0f} : Value{I{}}});
    MemorySource source({c.record});
    try {
      readFormatted(source, FormatSpec::compile(c.format), vars.items);
      ADD_FAILURE() << c.record;
    } catch (const RecordError& e) {
      EXPECT_NE(e.message().find(c.column), std::string::npos) << e.what();
    }
  }
}

TEST(ReadError, FormatWithoutDataItemNamesTheRecordAndTheFormat) {
  Variables vars({I{}, I{}});
  MemorySource source({"1", "2"});
  try {
    readFormatted(source, FormatSpec::compile("(I1,(1X))"), vars.items);
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.number(), 19);
    EXPECT_NE(e.message().find("record 2"), std::string::npos) << e.what();
    EXPECT_NE(e.message().find("(I1,(1X))"), std::string::npos) << e.what();
  }
}

TEST(ReadError, ControlCharactersDoNotReachTheErrorLine) {
  Variables vars({I{}});
  MemorySource source({"1\r2"});
  try {
    readFormatted(source, FormatSpec::compile("(I3)"), vars.items);
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.number(), 7);
    EXPECT_EQ(e.errorLine().find_first_of("\r\n"), std::string::npos) << e.what();
  }
}

// An item that takes a field of asterisks as a value of its own (korveld's
// missing code) reads such a field, blanks aside, as that value; any other
// field reads as for a plain integer, and a plain integer still refuses it.
TEST(ReadStatement, AsteriskFieldsReadAsTheValueTheItemGives) {
  struct Case {
    const char* format;
    const char* record;
    I expected;
  };
  const Case cases[] = {
      {"(I1)", "*", -1},    {"(I4)", "****", -1},    {"(I4)", "  **", -1},
      {"(I4)", " *  ", -1}, {"(BZ,I4)", "  **", -1}, {"(I4)", "  -1", -1},
      {"(I4)", "   7", 7},  {"(I4)", "    ", 0},     {"(I2)", "", 0},
  };
  for (const Case& c : cases) {
    I value = -999;
    MemorySource source({c.record});
    readFormatted(source, FormatSpec::compile(c.format),
                  {{InputItem::integerOrAsterisks(value, -1)}});
    EXPECT_EQ(value, c.expected) << c.format << " \"" << c.record << "\"";
  }
  for (const char* record : {"1*", "*1", "-*", "*.*"}) {
    I value = 0;
    MemorySource source({record});
    EXPECT_THROW(readFormatted(source, FormatSpec::compile("(I3)"),
                               {{InputItem::integerOrAsterisks(value, -1)}}),
                 RecordError)
        << record;
  }
  I plain = 0;
  MemorySource source({"*"});
  EXPECT_THROW(readFormatted(source, FormatSpec::compile("(I1)"), {{InputItem(plain)}}),
               RecordError);
}

TEST(ReadStatement, EachReadStartsWithANewRecord) {
  MemorySource source({" 1 2", " 3 4", " 5"});
  const FormatSpec format = FormatSpec::compile("(I2)");
  I a = 0, b = 0;
  readFormatted(source, format, {{InputItem(a)}});
  readFormatted(source, format, {});  // an empty list still takes a record
  readFormatted(source, format, {{InputItem(b)}});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 5);
}

}  // namespace
}  // namespace recordio
