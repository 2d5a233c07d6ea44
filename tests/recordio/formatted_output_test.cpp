// Output fields: one value written with a one-field format and the exact
// characters of the record. F values are chosen where rounding the exact
// binary32 (or binary64) expansion half away from zero differs from
// rounding halves to even, from rounding the decimal literal, or from
// rounding through binary32.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "memory_records.h"
#include "recordio/fixed_decimal.h"
#include "recordio/format_spec.h"
#include "recordio/record_stream.h"

namespace recordio {
namespace {

using testing::MemorySink;

struct FieldCase {
  const char* format;
  OutputItem value;
  const char* expected;
};

class WritesField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(WritesField, Text) {
  const FieldCase& c = GetParam();
  MemorySink sink;
  writeFormatted(sink, FormatSpec::compile(c.format), {c.value});
  ASSERT_EQ(sink.records.size(), 1u);
  EXPECT_EQ(sink.records[0], c.expected) << c.format;
}

constexpr std::int32_t kABCD = 0x44434241;  // "ABCD" in memory order

INSTANTIATE_TEST_SUITE_P(
    Integer, WritesField,
    ::testing::Values(
        FieldCase{"(I4)", std::int32_t{-1}, "  -1"}, FieldCase{"(I1)", std::int32_t{-1}, "*"},
        FieldCase{"(I3)", std::int32_t{1000}, "***"}, FieldCase{"(I2)", std::int32_t{0}, " 0"},
        FieldCase{"(I3)", std::int32_t{999}, "999"}, FieldCase{"(I4.0)", std::int32_t{0}, "    "},
        FieldCase{"(I4.0)", std::int32_t{5}, "   5"}, FieldCase{"(I5.3)", std::int32_t{7}, "  007"},
        FieldCase{"(I5.3)", std::int32_t{-7}, " -007"},
        FieldCase{"(I3.3)", std::int32_t{-7}, "***"}, FieldCase{"(SP,I3)", std::int32_t{5}, " +5"},
        FieldCase{"(SP,I2)", std::int32_t{10}, "**"}, FieldCase{"(SP,I2)", std::int32_t{0}, "+0"},
        FieldCase{"(I11)", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        FieldCase{"(I10)", std::numeric_limits<std::int32_t>::max(), "2147483647"}));

INSTANTIATE_TEST_SUITE_P(
    Fixed, WritesField,
    ::testing::Values(
        FieldCase{"(F4.0)", 12.5f, " 13."}, FieldCase{"(F4.0)", 0.3f, "  0."},
        FieldCase{"(F4.0)", 99.5f, "100."}, FieldCase{"(F4.0)", 1000.0f, "****"},
        FieldCase{"(F9.3)", 0.5f, "    0.500"}, FieldCase{"(F3.2)", 0.5f, ".50"},
        FieldCase{"(F10.4)", -0.00004f, "    0.0000"},
        FieldCase{"(F10.4)", -0.00006f, "   -0.0001"}, FieldCase{"(F5.2)", 0.125f, " 0.13"},
        FieldCase{"(F3.0)", 2.5f, " 3."}, FieldCase{"(F3.0)", -2.5f, "-3."},
        FieldCase{"(F5.3)", 0.0025f, "0.002"}, FieldCase{"(F4.2)", 1.005f, "1.00"},
        FieldCase{"(F5.2)", 0.045f, " 0.05"}, FieldCase{"(F4.1)", 0.35f, " 0.3"},
        FieldCase{"(F4.1)", 1.45f, " 1.5"}, FieldCase{"(F10.2)", 123456.7f, " 123456.70"},
        FieldCase{"(F10.3)", 123456.7f, "123456.703"}, FieldCase{"(F12.10)", 0.1f, "0.1000000015"},
        FieldCase{"(F5.2)", 0.0f, " 0.00"}, FieldCase{"(F5.2)", -0.0f, " 0.00"},
        FieldCase{"(F5.0)", 1e10f, "*****"}, FieldCase{"(F2.1)", 0.5f, ".5"},
        FieldCase{"(F1.1)", 0.5f, "*"}, FieldCase{"(F3.1)", -0.5f, "-.5"},
        FieldCase{"(F2.1)", -0.5f, "**"}, FieldCase{"(F1.0)", 0.4f, "."},
        FieldCase{"(F11.0)", 16777217.0f, "  16777216."}, FieldCase{"(SP,F5.1)", 1.25f, " +1.3"},
        FieldCase{"(SP,F4.1)", 0.0f, "+0.0"}, FieldCase{"(SP,F4.1)", -0.04f, " 0.0"},
        FieldCase{"(2P,F6.2)", 1.5f, "150.00"}, FieldCase{"(-1P,F5.2)", 1.5f, " 0.15"},
        FieldCase{"(F9.0)", std::numeric_limits<float>::infinity(), "*********"}));

// Binary64 values are rounded once from their own exact expansion: each row
// differs from the same value rounded to binary32 first (30797.9423 is
// 30797.94140625 as a float, 6543.2116 is 6543.2114..., the double below
// 6.5625 is 6.5625), and from rounding halves to even.
INSTANTIATE_TEST_SUITE_P(
    Fixed64, WritesField,
    ::testing::Values(FieldCase{"(F10.4)", 30797.9423, "30797.9423"},
                      FieldCase{"(F9.3)", 6543.2116, " 6543.212"},
                      FieldCase{"(F9.3)", 6.5624999999999991, "    6.562"},
                      FieldCase{"(F9.3)", 6.5625, "    6.563"}, FieldCase{"(F3.0)", -2.5, "-3."},
                      FieldCase{"(F20.18)", 0.1, "0.100000000000000006"},
                      FieldCase{"(F10.4)", -0.00004, "    0.0000"},
                      FieldCase{"(F5.2)", 4.9406564584124654e-324, " 0.00"},
                      FieldCase{"(2P,F8.2)", 1.5, "  150.00"}, FieldCase{"(F5.0)", 1e300, "*****"},
                      FieldCase{"(F5.0)", std::numeric_limits<double>::quiet_NaN(), "*****"}));

INSTANTIATE_TEST_SUITE_P(
    Characters, WritesField,
    ::testing::Values(FieldCase{"(A3)", std::string_view("AB"), " AB"},
                      FieldCase{"(A1)", std::string_view("AB"), "A"},
                      FieldCase{"(A)", std::string_view("XYZ"), "XYZ"},
                      FieldCase{"(A4)", kABCD, "ABCD"}, FieldCase{"(A2)", kABCD, "AB"},
                      FieldCase{"(A6)", kABCD, "  ABCD"}, FieldCase{"(A)", kABCD, "ABCD"},
                      FieldCase{"('IT''S',A1)", std::string_view("!"), "IT'S!"},
                      FieldCase{"(3HA B,A1)", std::string_view("!"), "A B!"}));

// The exponent, general and hexadecimal forms are not used by the programs'
// fixed formats; these rows pin down the layout chosen for them.
INSTANTIATE_TEST_SUITE_P(OtherForms, WritesField,
                         ::testing::Values(FieldCase{"(E10.3)", 1234.5f, " 0.123E+04"},
                                           FieldCase{"(E9.2)", -0.05f, "-0.50E-01"},
                                           FieldCase{"(E10.3E3)", 1.0f, "0.100E+001"},
                                           FieldCase{"(D10.3)", 1.0f, " 0.100D+01"},
                                           FieldCase{"(E10.3)", 0.0f, " 0.000E+00"},
                                           FieldCase{"(E9.3)", 0.9999f, "0.100E+01"},
                                           FieldCase{"(G10.3)", 1.0f, "  1.00    "},
                                           FieldCase{"(G10.3)", 1234.5f, " 0.123E+04"},
                                           FieldCase{"(Z8)", std::int32_t{255}, "      FF"},
                                           FieldCase{"(Z)", std::int32_t{255}, "000000FF"}));

struct UnsuitedCase {
  const char* format;
  OutputItem value;
};

class RejectsValue : public ::testing::TestWithParam<UnsuitedCase> {};

TEST_P(RejectsValue, WithIO10) {
  MemorySink sink;
  try {
    writeFormatted(sink, FormatSpec::compile(GetParam().format), {GetParam().value});
    FAIL() << GetParam().format;
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorClass(), ErrorClass::IO);
    EXPECT_EQ(e.number(), 10) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, RejectsValue,
                         ::testing::Values(UnsuitedCase{"(I2)", 1.0f},
                                           UnsuitedCase{"(I2)", std::string_view("1")},
                                           UnsuitedCase{"(F5.2)", std::int32_t{1}},
                                           UnsuitedCase{"(F5.2)", std::string_view("1.0")},
                                           UnsuitedCase{"(E10.3)", std::int32_t{1}},
                                           UnsuitedCase{"(E10.3)", 1.0},
                                           UnsuitedCase{"(G10.3)", 1.0}, UnsuitedCase{"(I2)", 1.0},
                                           UnsuitedCase{"(L2)", std::int32_t{1}}));

TEST(FixedDecimalText, GivesTheDigitsOfTheFieldWithoutItsBlanks) {
  // Each value written with F9.3, as the homogeneity tables print it, and
  // its text: the same digits where the field holds them, all of them where
  // it is filled with asterisks.
  const struct {
    float value;
    const char* digits;
  } cases[] = {
      {1.1666669f, "1.167"},    {0.5f, "0.500"},          {-0.5f, "-0.500"},
      {-0.0004f, "0.000"},      {0.0f, "0.000"},          {0.0025f, "0.002"},
      {53.1085f, "53.109"},     {99999.99f, "99999.992"}, {123456.79f, "123456.789"},
      {1.0e7f, "10000000.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixedDecimalText(c.value, 3), c.digits) << c.value;
    MemorySink sink;
    writeFormatted(sink, FormatSpec::compile("(F9.3)"), {c.value});
    const std::string field = sink.records.at(0);
    if (field.find('*') == std::string::npos) {
      EXPECT_EQ(field.substr(field.find_first_not_of(' ')), c.digits) << c.value;
    }
  }
  EXPECT_EQ(fixedDecimalText(std::numeric_limits<float>::infinity(), 3), std::nullopt);
  EXPECT_EQ(fixedDecimalText(std::numeric_limits<float>::quiet_NaN(), 3), std::nullopt);
}

TEST(FixedDecimalText, RoundsABinary64ValueOnceFromItsOwnDigits) {
  EXPECT_EQ(fixedDecimalText(6543.2116, 3), "6543.212");
  EXPECT_EQ(fixedDecimalText(6.5624999999999991, 3), "6.562");
  EXPECT_EQ(fixedDecimalText(-0.0004, 3), "0.000");
  EXPECT_EQ(fixedDecimalText(1.0e15, 3), "1000000000000000.000");
  EXPECT_EQ(fixedDecimalText(std::numeric_limits<double>::infinity(), 3), std::nullopt);
}

}  // namespace
}  // namespace recordio
