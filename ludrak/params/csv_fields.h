// The fields of one line of a CSV file as spreadsheets and R write them:
// separated by commas, a field in double quotes may hold commas and doubled
// quotes. The tables korveld writes hold no line breaks inside a field, so
// a quote left open at the end of the line makes the line unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ludrak {

// The fields of line, unquoted; empty when a quoted field is not closed, a
// closing quote is followed by anything but a comma, or a quote stands
// inside a field that does not start with one.
std::optional<std::vector<std::string>> csvFields(std::string_view line);

// A field holding a whole number and nothing else ("12", "-1"); empty for
// "", "1.5", " 2" or a number beyond int.
std::optional<int> csvWholeNumber(std::string_view field);

// A field holding a decimal number with a point ("504.856", "12", "1e3");
// empty for "", "1,5" or anything after the number.
std::optional<double> csvDecimalNumber(std::string_view field);

}  // namespace ludrak
