// The run parameters of the pattern counting program as the editor holds
// them (the free texts of its form and the variable labels) and the
// TESSAM.IN file they are read from and written to. No file access here:
// text in, text out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_layouts/tessam_in.h"

namespace ludrak {

// What the TESSAM form shows; the member initialisers are its design values.
struct TessamEntries {
  std::string cases = "0";                // line 1, NCASES
  std::string variables = "0";            // line 2, L; also the number of label lines
  std::string missingTolerated = "0";     // line 3, NMISS
  std::string minimumCount = "1";         // line 4, MINCNT
  std::string dataFormat = "(nI2,F5.2)";  // line 5
  bool abridged = true;                   // line 6, KURZ: 01 abridged, 00 full
  // The label lines of variables 1, 2, ... as read from the file (lines 7
  // on) or edited; a variable beyond them is labelled with its number.
  std::vector<std::string> labels;

  bool operator==(const TessamEntries&) const = default;
};

// Puts the lines of a TESSAM.IN text into entries, line after line: numbers
// as their value with a blank in front when not negative (the line 01250
// shows as " 1250"), the format trimmed, and the output choice. Returns false
// at the first of the six lines that is missing or holds a number too large
// to convert; the entries of the lines before it keep what was loaded, the
// others (and the labels) are untouched. After the sixth line the labels
// are taken as they stand: as many lines as the file's number of variables
// announces, fewer when the file ends before; a missing label line is no
// error, the variable is then labelled with its number.
bool loadTessamFile(std::string_view fileText, TessamEntries& entries);

// The complete text of TESSAM.IN for the entries, CR LF after every line:
// the four numbers with at least 5, 2, 2 and 5 digits, the trimmed format,
// 00 or 01, then one label line for each variable up to the number of
// variables (none when it is below 1): the entries' label where there is
// one, otherwise the variable's number; labels beyond the number of
// variables are left out. Empty when a number is not finite or asks for more
// label lines than any reader could use (more than kMaxLabelLines).
std::optional<std::string> tessamFileText(const TessamEntries& entries);

// The number of label lines a number of variables asks for: its rounded
// value, 0 when that is below 1 however far below; empty above
// kMaxLabelLines. Compared before any conversion, so that no value is out of
// range of the count.
std::optional<std::size_t> labelLineCount(double variables);

// What tessam makes of a label line: its first 8 characters, padded with
// blanks to 8.
std::string printedLabel(std::string_view labelLine);

// The label lines of a TESSAM.IN text: lines 7 to 6 + L for the L of line
// 2, fewer when the file ends before; none for a file of fewer lines.
std::vector<std::string> tessamLabelLines(std::string_view fileText);

// A bound on the label lines so that a slip such as 1E9 in the variables box
// cannot make the editor write gigabytes; both console programs hold at most
// 100 variables.
inline constexpr double kMaxLabelLines = 1'000'000;

// tessam reads this many characters of a label line.
inline constexpr std::size_t kPrintedLabelWidth = file_layouts::tessam_in::kLabelWidth;

}  // namespace ludrak
