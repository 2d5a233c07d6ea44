// The hint line that follows the error line of a korveld run when the error
// has a common cause.
#pragma once

#include <string>

#include "recordio/command_line.h"
#include "recordio/error_hints.h"
#include "recordio/record_error.h"

namespace korveld {

// The hint for error, without "hint: "; look is what the start of the file
// the error names holds. Empty when no cause is plain.
std::string runHint(const recordio::RecordError& error, const recordio::FileLook& look);

inline constexpr recordio::ProgramText kProgramText{
    "korveld",
    "usage: korveld [--help | --version]\n"
    "Clusters the distinct response patterns that tessam wrote (numpats.txt,\n"
    "patterns.txt, patnums.txt) as korveld.in says, and writes the report\n"
    "korveld.out and, on request, the cluster number of every case to\n"
    "clunum.txt. All files are in the current folder and must exist before the\n"
    "run, the output files too. Run it without arguments to cluster.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "An error stops the run with one line \"*ERR* ...\" on standard output;\n"
    "warnings about likely slips in the input, and hints after an error line,\n"
    "go to standard error and change nothing the run writes. When standard\n"
    "error is a terminal, it also shows the progress of the clustering.\n"};

}  // namespace korveld
