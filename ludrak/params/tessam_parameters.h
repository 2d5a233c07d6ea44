// The run parameters of the pattern counting program as the editor holds
// them (the free texts of its form) and the TESSAM.IN file they are read from
// and written to. No file access here: text in, text out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludrak {

// What the TESSAM form shows; the member initialisers are its design values.
struct TessamEntries {
  std::string cases = "0";             // line 1, NCASES
  std::string variables = "0";         // line 2, L; also the number of label lines
  std::string missingTolerated = "0";  // line 3, NMISS
  std::string minimumCount = "1";      // line 4, MINCNT
  std::string dataFormat = "(nI2,F5.2)";  // line 5
  bool abridged = true;                // line 6, KURZ: 01 abridged, 00 full

  bool operator==(const TessamEntries&) const = default;
};

// Puts the lines of a TESSAM.IN text into entries, line after line: numbers
// as their value with a blank in front when not negative (the line 01250
// shows as " 1250"), the format trimmed, and the output choice. Returns false
// at the first line that is missing or holds a number too large to convert;
// the entries of the lines before it keep what was loaded, the others are
// untouched. Lines after the sixth (the variable labels) are not read.
bool loadTessamFile(std::string_view fileText, TessamEntries& entries);

// The complete text of TESSAM.IN for the entries, CR LF after every line:
// the four numbers with at least 5, 2, 2 and 5 digits, the trimmed format,
// 00 or 01, then the labels 1, 2, ... up to the number of variables. Empty
// when a number is not finite or asks for more label lines than any reader
// could use (more than maxLabelLines).
std::optional<std::string> tessamFileText(const TessamEntries& entries);

// A bound on the label lines so that a slip such as 1E9 in the variables box
// cannot make the editor write gigabytes; both console programs hold at most
// 100 variables.
inline constexpr double maxLabelLines = 1'000'000;

}  // namespace ludrak
