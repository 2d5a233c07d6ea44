// Splitting CSV texts into rows: what spreadsheets and R write, as tables of
// texts and the rows they give, and the texts refused with their places.
#include "csv_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion_error.h"

namespace {

using csvprep::ConversionError;
using csvprep::CsvRow;
using csvprep::readCsv;

struct GoodText {
  const char* name;
  std::string text;
  char separator;
  std::vector<CsvRow> rows;
};

void PrintTo(const GoodText& c, std::ostream* os) { *os << c.name; }

class CsvGoodText : public testing::TestWithParam<GoodText> {};

TEST_P(CsvGoodText, GivesItsRows) {
  EXPECT_EQ(readCsv(GetParam().text, GetParam().separator), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvGoodText,
    testing::Values(
        GoodText{"lf_line_ends", "a,b\n1,0\n", ',', {{1, {"a", "b"}}, {2, {"1", "0"}}}},
        GoodText{"crlf_line_ends", "a,b\r\n1,0\r\n", ',', {{1, {"a", "b"}}, {2, {"1", "0"}}}},
        GoodText{"lone_cr_line_ends",
                 "a,b\r1,0\r0,1",
                 ',',
                 {{1, {"a", "b"}}, {2, {"1", "0"}}, {3, {"0", "1"}}}},
        GoodText{
            "no_line_end_after_the_last_row", "a,b\n1,0", ',', {{1, {"a", "b"}}, {2, {"1", "0"}}}},
        GoodText{"byte_order_mark_skipped",
                 "\xEF\xBB\xBF"
                 "a,b\n1,0\n",
                 ',',
                 {{1, {"a", "b"}}, {2, {"1", "0"}}}},
        GoodText{"blank_lines_at_the_end_left_out",
                 "a,b\r\n1,0\r\n\r\n  \r\n\n",
                 ',',
                 {{1, {"a", "b"}}, {2, {"1", "0"}}}},
        GoodText{"blank_line_between_rows_kept",
                 "a\n1\n\n0\n",
                 ',',
                 {{1, {"a"}}, {2, {"1"}}, {3, {""}}, {4, {"0"}}}},
        GoodText{"empty_fields", ",\n,1,\n", ',', {{1, {"", ""}}, {2, {"", "1", ""}}}},
        GoodText{"quoted_separator_and_doubled_quote",
                 "\"a,b\",\"say \"\"yes\"\"\",\"\"\n",
                 ',',
                 {{1, {"a,b", "say \"yes\"", ""}}}},
        GoodText{"quoted_line_ends_count_as_lines",
                 "\"two\r\nlines\",b\n1,0\n",
                 ',',
                 {{1, {"two\r\nlines", "b"}}, {3, {"1", "0"}}}},
        GoodText{"semicolon_separator", "a;b,c\n1;0\n", ';', {{1, {"a", "b,c"}}, {2, {"1", "0"}}}},
        GoodText{"tab_separator", "a\tb\n1\t\n", '\t', {{1, {"a", "b"}}, {2, {"1", ""}}}},
        GoodText{"empty_text", "", ',', {}}));

struct BadText {
  const char* name;
  std::string text;
  int line;
  int column;
  std::string message;
};

void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class CsvBadText : public testing::TestWithParam<BadText> {};

TEST_P(CsvBadText, IsRefusedWithItsPlace) {
  try {
    readCsv(GetParam().text, ',');
    FAIL() << "accepted";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.line(), GetParam().line);
    EXPECT_EQ(error.column(), GetParam().column);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

const std::string quoteInside =
    "a quote inside a field that does not start with one; put the whole field in quotes and "
    "write each quote in it twice";
const std::string textAfterQuote =
    "text after the closing quote of this field; a quote inside a quoted field is written twice";
const std::string neverClosed = "the quote that opens this field is never closed";

INSTANTIATE_TEST_SUITE_P(
    Table, CsvBadText,
    testing::Values(
        BadText{"quote_inside_a_plain_field", "a,b\n1,0\"\n", 2, 2, quoteInside},
        BadText{"text_after_the_closing_quote", "a,b\n\"1\"x,0\n", 2, 1, textAfterQuote},
        BadText{"quote_never_closed", "a,b\n1,\"0\n1,1\n", 2, 2, neverClosed},
        BadText{"place_after_a_quoted_line_end", "\"a\nb\",c\r\n1,\"0\"\"\r\n", 3, 2, neverClosed},
        BadText{"place_after_lone_cr_line_ends", "a,b\r1,0\r1,0\"\r", 3, 2, quoteInside}));

}  // namespace
