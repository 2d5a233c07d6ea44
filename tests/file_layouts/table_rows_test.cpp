// The tables' rule of where a row ends, for the readers that take a table a
// line at a time: a quoted field open at the line end goes on over it.
#include "file_layouts/table_rows.h"

#include <gtest/gtest.h>

namespace file_layouts {
namespace {

TEST(TableRows, ARowGoesOnWhileAQuotedFieldIsOpen) {
  const struct {
    const char* text;
    bool open;
  } cases[] = {
      {"", false},
      {"1,anna,1", false},
      {"1,\"two", true},
      {"1,\"two\nlines\",2", false},
      {"1,\"say \"\"hi", true},
      {"1,\"say \"\"hi\"\"\",2", false},
      {"1,\"a,b\",2", false},
      {"1,a\"b,2", false},     // a quote inside a field opens nothing
      {"1,\"a\"x,\"b", true},  // nor does one after a closed field's text
      {"\"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(endsInsideQuotes(c.text), c.open) << c.text;
}

}  // namespace
}  // namespace file_layouts
