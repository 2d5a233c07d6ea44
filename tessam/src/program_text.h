// What tessam --help shows.
#pragma once

#include "recordio/command_line.h"

namespace tessam {

inline constexpr recordio::ProgramText kProgramText{
    "tessam",
    "usage: tessam [--help | --version]\n"
    "Counts the distinct response patterns of the cases in tessam.dat as tessam.in\n"
    "describes them, and writes the report tessam.out and the pattern files\n"
    "patterns.txt, patnums.txt and numpats.txt for korveld. All files are in the\n"
    "current folder and must exist before the run, the output files too.\n"
    "Run it without arguments to count.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "An error stops the run with one line \"*ERR* ...\" on standard output;\n"
    "warnings about likely slips in the input, and hints after an error line,\n"
    "go to standard error and change nothing the run writes.\n"};

}  // namespace tessam
