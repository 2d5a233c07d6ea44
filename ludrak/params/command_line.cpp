// Reading ludrak's own options; every other argument is left to Qt.
#include "params/command_line.h"

#include <string_view>

#ifndef SUITE_VERSION
// The version shown falls back to this word when the build defines no SUITE_VERSION.
#define SUITE_VERSION "unknown"
#endif

namespace ludrak {

const char* const kHelpText =
    "Usage: ludrak [--export-pictures [--items-by-separation] [FOLDER]]\n"
    "\n"
    "Without arguments ludrak opens its window on the current folder: the forms for\n"
    "TESSAM.IN and KORVELD.IN, the windows that run tessam and korveld and show the\n"
    "results.\n"
    "\n"
    "  --export-pictures [FOLDER]\n"
    "      Writes the pictures of the results in FOLDER (the current folder when it\n"
    "      is not given) without a window or a display: homogeneity, and for the\n"
    "      best solution of every cluster count profiles-ncK-nrR, cases-ncK-nrR,\n"
    "      silhouette-ncK-nrR (where silhouettes.csv has its widths) and its\n"
    "      comparison with the next count, compare-ncK-nrR-ncL-nrS, each as .png\n"
    "      (twice the natural size) and .svg. Reads korveld.out, the labels of\n"
    "      tessam.in, and memberships.csv, solutions.csv, profiles.csv,\n"
    "      silhouettes.csv, cluster_counts.csv and patnums.txt where present.\n"
    "      Names every file written on standard output and ends with exit status\n"
    "      0; a missing or damaged korveld.out gives one line on standard error,\n"
    "      exit status 1, and no file.\n"
    "  --items-by-separation\n"
    "      With --export-pictures: the profiles show the items that separate the\n"
    "      clusters most first (the spread of their percentages), not in file\n"
    "      order.\n"
    "  -h, --help\n"
    "      Shows this help.\n"
    "  --version\n"
    "      Shows the version.\n";

// The two literals join into one at compile time, for example "ludrak 2.1\n" when SUITE_VERSION is
// "2.1".
const char* const kVersionText = "ludrak " SUITE_VERSION "\n";

// Help and version are looked for in every argument first, so they win wherever they stand, even
// after an argument that would be a mistake.
CommandLine readCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return {CommandLine::Action::Help, {}, {}};
    if (argument == "--version") return {CommandLine::Action::Version, {}, {}};
  }
  // Exporting needs --export-pictures as the first argument. Otherwise the default line opens the
  // window, and the arguments are left to Qt.
  if (argc < 2 || std::string_view(argv[1]) != "--export-pictures") return line;
  line.action = CommandLine::Action::ExportPictures;
  bool folderGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A second --items-by-separation starts with '-' and so ends as a mistake.
    if (argument == "--items-by-separation" && !line.itemsBySeparation) {
      line.itemsBySeparation = true;
    } else if (!folderGiven && !argument.empty() && argument.front() != '-') {
      line.folder = argument;
      folderGiven = true;
    } else if (!folderGiven && argument.empty()) {
      folderGiven = true;  // the current folder, as before
    } else {
      // The offending argument is kept so the mistake can name it.
      return {CommandLine::Action::Mistake, {}, std::string(argument)};
    }
  }
  return line;
}

}  // namespace ludrak
