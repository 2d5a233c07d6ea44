// What ludrak's command line asks for: the window (the default, with any
// argument Qt itself takes, such as -platform), the help text, the version,
// or the pictures of a folder's results written without a window.
#pragma once

#include <string>

namespace ludrak {

struct CommandLine {
  enum class Action { Window, Help, Version, ExportPictures, Mistake };
  Action action = Action::Window;
  std::string folder;              // for ExportPictures; empty: the current folder
  std::string mistake;             // for Mistake: the argument that does not fit
  bool itemsBySeparation = false;  // for ExportPictures: the profiles' order
};

CommandLine readCommandLine(int argc, const char* const* argv);

// The text of --help.
extern const char* const kHelpText;

// The line of --version: the suite's version, the one all its programs show.
extern const char* const kVersionText;

}  // namespace ludrak
