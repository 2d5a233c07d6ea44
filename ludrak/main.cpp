// The parameter editor: edits TESSAM.IN and KORVELD.IN of the current folder
// in two forms inside one frame window.
#include <QApplication>
#include <QDir>

#include "gui/frame_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ludrak::FrameWindow frame(QDir::currentPath());
  frame.startUp();
  return app.exec();
}
