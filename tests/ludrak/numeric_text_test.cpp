// Text to number and number to text as the editor uses them for the boxes
// and the parameter files.
#include "params/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ludrak {
namespace {

TEST(NumericValue, ReadsTheLeadingNumberOfATextWithoutBlanks) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12}, {"abc", 0},    {"1 000", 1000}, {"", 0},     {"   ", 0}, {"-5", -5},
      {"+7", 7},     {" 06", 6},    {"01250", 1250}, {"- 5", -5}, {"\t9", 9}, {"1.5", 1.5},
      {".5", 0.5},   {"5.", 5},     {".", 0},        {"-.", 0},   {"--5", 0}, {"1,5", 1},
      {"1E3", 1000}, {"1e3", 1000}, {"2E-1", 0.2},   {"1E", 1},   {"1E+", 1}, {"1 E 2", 100},
      {"7x1E2", 7},  {"1e-999", 0}, {"00", 0},       {"01", 1},
  };
  for (const auto& c : cases) {
    const auto value = numericValue(c.text);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumericValue, OverflowHasNoValue) {
  EXPECT_FALSE(numericValue("1e999").has_value());
  EXPECT_FALSE(numericValue(std::string(400, '9')).has_value());
}

TEST(WholeTokenNumber, AcceptsOnlyATextThatIsOneNumber) {
  EXPECT_EQ(wholeTokenNumber("006"), 6.0);
  EXPECT_EQ(wholeTokenNumber("-3"), -3.0);
  EXPECT_EQ(wholeTokenNumber("2.5"), 2.5);
  EXPECT_EQ(wholeTokenNumber("1E2"), 100.0);
  for (const char* bad : {"", "abc", "12abc", "+", ".", "1E", "--1", "1e999"}) {
    EXPECT_FALSE(wholeTokenNumber(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(DecimalText, WritesWithoutLeadingZerosOrBlanks) {
  EXPECT_EQ(decimalText(6), "6");
  EXPECT_EQ(decimalText(1250), "1250");
  EXPECT_EQ(decimalText(-3), "-3");
  EXPECT_EQ(decimalText(-0.0), "0");
  EXPECT_EQ(decimalText(12.5), "12.5");
  EXPECT_EQ(decimalText(123456789012345.0), "123456789012345");
  EXPECT_EQ(decimalText(1e20), "1e+20");
}

TEST(SignSpacedText, PutsABlankBeforeANumberThatIsNotNegative) {
  EXPECT_EQ(signSpacedText(1250), " 1250");
  EXPECT_EQ(signSpacedText(0), " 0");
  EXPECT_EQ(signSpacedText(-3), "-3");
  EXPECT_EQ(signSpacedText(12.5), " 12.5");
}

TEST(ZeroPadded, WritesAtLeastTheDigitsAskedFor) {
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {1250, 5, "01250"},
      {6, 2, "06"},
      {-5, 2, "-05"},
      {123456, 5, "123456"},
      {0, 2, "00"},
      {100, 2, "100"},
      {-123, 2, "-123"},
      {2.5, 2, "03"},
      {-2.5, 2, "-03"},
      {2.4, 2, "02"},
      {-0.4, 2, "00"},
      {5, 1, "5"},
      {1e20, 5, "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zeroPadded(c.value, c.digits), std::optional<std::string>(c.text))
        << c.value << " with " << c.digits;
  }
  EXPECT_FALSE(zeroPadded(std::numeric_limits<double>::infinity(), 2).has_value());
  EXPECT_FALSE(zeroPadded(std::nan(""), 2).has_value());
}

TEST(TrimBlanks, RemovesBlanksAtBothEndsOnly) {
  EXPECT_EQ(trimBlanks("  (6I2, F5.2) \t"), "(6I2, F5.2)");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(trimBlanks(""), "");
}

}  // namespace
}  // namespace ludrak
