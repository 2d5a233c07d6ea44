// A run-time format that the program built from the user's line with
// characters of its own in between (tessam's cells of two characters and
// two blanks): every message names the line as the user wrote it and
// columns of that line, and names where the line was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"

namespace recordio {
namespace {

// The line read into 40 cells of four characters, as tessam reads it.
struct CellText {
  std::string text;
  TextLayout layout;
};

CellText inCells(const std::string& line) {
  CellText cells{std::string(160, ' '), TextLayout{line, std::vector<std::size_t>(160, 0)}};
  for (std::size_t column = 1; column <= 80; ++column) {
    const std::size_t at = 4 * ((column - 1) / 2) + (column - 1) % 2;
    if (column <= line.size()) cells.text[at] = line[column - 1];
    cells.layout.lineColumns[at] = column;
  }
  return cells;
}

const FormatSource kDataFormat{"tessam.in", 5, "the format of the tessam.dat records"};

std::string compileError(const std::string& text, const TextLayout* layout) {
  try {
    RuntimeFormat format(kDataFormat);
    format.compiled(text, layout);
  } catch (const RecordError& e) {
    return e.errorLine();
  }
  return "";
}

TEST(FormatLayout, MessageShowsTheLineAsWrittenWithItsColumn) {
  struct Case {
    const char* line;
    const char* errorLine;
  };
  const Case cases[] = {
      {"(3I2,F5.6)",
       "*ERR* FM-09 tessam.in line 5, the format of the tessam.dat records: bad format \"(3I2,F5.6)\" at column 9: "
       "d greater than the width"},
      {"",
       "*ERR* PC-02 tessam.in line 5, the format of the tessam.dat records: bad format \"\" at column 1: the format "
       "does not begin with \"(\""},
      {"(3I2,F5.2",
       "*ERR* PC-04 tessam.in line 5, the format of the tessam.dat records: bad format \"(3I2,F5.2\" at column 10: "
       "the text ends while a group is open"},
  };
  for (const Case& c : cases) {
    const CellText cells = inCells(c.line);
    EXPECT_EQ(compileError(cells.text, &cells.layout), c.errorLine);
  }
}

TEST(FormatLayout, ColumnsAreThoseOfTheLineCompiledAsItIs) {
  // Compiled from its cells with the layout, a line gives the errors and the
  // item columns it gives compiled as it stands.
  for (const std::string line :
       {"(nI2,F5.2)", "(16I2,F5.2)", "(I4,50I1)", "(2(I1,1X),F3.0)", "( 3I2 , F5.6 )", "(I2,,I3)",
        "(T5,I2,TL3,I1)", "(I2,F5.2))", "(A,I99999999999)", "  (I2"}) {
    SCOPED_TRACE(line);
    const CellText cells = inCells(line);
    const std::string plainError = compileError(line, nullptr);
    EXPECT_EQ(compileError(cells.text, &cells.layout), plainError);
    if (!plainError.empty()) continue;
    const FormatSpec plain = FormatSpec::compile(line, FormatOrigin::RunTime);
    const FormatSpec laidOut =
        FormatSpec::compile(cells.text, FormatOrigin::RunTime, &cells.layout);
    ASSERT_EQ(laidOut.items().size(), plain.items().size());
    for (std::size_t i = 0; i < plain.items().size(); ++i) {
      EXPECT_EQ(laidOut.items()[i].column, plain.items()[i].column) << "item " << i;
    }
    EXPECT_EQ(laidOut.shownText(), line.substr(0, line.find_last_not_of(' ') + 1));
  }
}

TEST(FormatLayout, AFormatWithoutLayoutStillNamesWhereItWasWritten) {
  RuntimeFormat format({"korveld.in", 2, "the format of the patterns.txt records"});
  std::string line = "(I4,2I1";
  line.resize(80, ' ');  // read with (A80): the line and its padding
  try {
    format.compiled(line);
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(
        e.errorLine(),
        "*ERR* PC-04 korveld.in line 2, the format of the patterns.txt records: bad format \"(I4,2I1\" at "
        "column 8: the text ends while a group is open");
  }
}

}  // namespace
}  // namespace recordio
