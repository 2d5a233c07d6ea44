// Where the editor finds the console programs it runs: those of its own
// build or installation first, so that one build is always used together,
// otherwise the ones on PATH.
#pragma once

#include <QString>

namespace ludrak {

// The program's file: in a build tree the programs sit in sibling folders
// (build/ludrak/ludrak beside build/tessam/tessam), in an installation in the
// editor's own folder; otherwise the program of that name on PATH. Empty when
// there is none.
QString locateProgram(const QString& name, const QString& editorFolder);

}  // namespace ludrak
