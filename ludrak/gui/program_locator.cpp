// Looking up tessam and korveld for the Run window.
#include "gui/program_locator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ludrak {

QString locateProgram(const QString& name, const QString& editorFolder) {
  const QDir editor(editorFolder);
  for (const QString& candidate :
       {editor.filePath(QStringLiteral("../%1/%1").arg(name)), editor.filePath(name)}) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isExecutable()) return file.canonicalFilePath();
  }
  return QStandardPaths::findExecutable(name);
}

}  // namespace ludrak
