// Reading ludrak's own options; every other argument is left to Qt.
#include "params/command_line.h"

#include <string_view>

#ifndef SUITE_VERSION
#define SUITE_VERSION "unknown"
#endif

namespace ludrak {

const char* const kHelpText =
    "Usage: ludrak [--export-pictures [FOLDER]]\n"
    "\n"
    "Without arguments ludrak opens its window on the current folder: the forms for\n"
    "TESSAM.IN and KORVELD.IN, the windows that run tessam and korveld and show the\n"
    "results.\n"
    "\n"
    "  --export-pictures [FOLDER]\n"
    "      Writes the pictures of the results in FOLDER (the current folder when it\n"
    "      is not given) without a window or a display: homogeneity, and for the\n"
    "      best solution of every cluster count profiles-ncK-nrR and cases-ncK-nrR\n"
    "      and its comparison with the next count, compare-ncK-nrR-ncL-nrS, each as\n"
    "      .png (twice the natural size) and .svg. Reads korveld.out, the labels of\n"
    "      tessam.in, and memberships.csv, solutions.csv, profiles.csv and\n"
    "      patnums.txt where present. Names every file written on standard output\n"
    "      and ends with exit status 0; a missing or damaged korveld.out gives one\n"
    "      line on standard error, exit status 1, and no file.\n"
    "  -h, --help\n"
    "      Shows this help.\n"
    "  --version\n"
    "      Shows the version.\n";

const char* const kVersionText = "ludrak " SUITE_VERSION "\n";

CommandLine readCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return {CommandLine::Action::Help, {}, {}};
    if (argument == "--version") return {CommandLine::Action::Version, {}, {}};
  }
  if (argc < 2 || std::string_view(argv[1]) != "--export-pictures") return line;
  line.action = CommandLine::Action::ExportPictures;
  if (argc > 2) line.folder = argv[2];
  if (argc > 3) return {CommandLine::Action::Mistake, {}, argv[3]};
  if (!line.folder.empty() && line.folder.front() == '-') {
    return {CommandLine::Action::Mistake, {}, line.folder};
  }
  return line;
}

}  // namespace ludrak
