// The run parameters of the clustering program as the editor holds them
// (the free texts and choices of its form) and the KORVELD.IN file they are
// read from and written to. No file access here: text in, text out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludrak {

// The dissimilarity coefficients in the order of their IDIST values.
inline constexpr int kDistanceCount = 5;

// What the KORVELD form shows; the member initialisers are its design values.
struct KorveldEntries {
  std::string variables = "0";            // L
  std::string cases = "0";                // MAPN
  std::string lowerClusters = "2";        // NC1
  std::string upperClusters = "2";        // NC2
  std::string clusterStep = "1";          // NCS
  std::string repetitions = "1";          // NMAX
  std::string startCall = "1";            // START
  std::string recordFormat = "(I3,nI1)";  // line 2
  std::optional<int> distance = 3;        // IDIST, 0..4; empty when no button is selected
  bool abridged = true;                   // KURZ
  bool saveSolution = true;               // IFIX

  bool operator==(const KorveldEntries&) const = default;
};

// Puts a KORVELD.IN text into entries. The first ten values (separated by
// blanks, commas or line ends) must all be numbers; then the six numbers of
// the boxes are set, the distance choice is cleared and set to value 7, the
// output choice, the save choice and the start call follow, and the line
// after the one holding value 10 becomes the record format, trimmed.
// Returns false at the first step that fails: a value that is not a number
// or a file with fewer than ten values (nothing set), a value 7 that is not
// a whole number from 0 to 4 (the boxes set, no distance selected), or no
// line after the values (everything but the record format set).
bool loadKorveldFile(std::string_view fileText, KorveldEntries& entries);

// The complete text of KORVELD.IN, CR LF after each of its two lines:
// L (3 digits at least), MAPN (5), NC1, NC2, NCS, NMAX (2 each), IDIST, KURZ,
// IFIX (one digit each) and START (2), separated by single blanks, then the
// trimmed record format. Empty when a number is not finite or no distance is
// selected: the file would claim a coefficient the user did not choose.
std::optional<std::string> korveldFileText(const KorveldEntries& entries);

}  // namespace ludrak
