// The parameter editor: edits TESSAM.IN and KORVELD.IN of the current folder
// in two forms inside one frame window, runs the two programs and shows
// their results; with --export-pictures it writes the pictures of the
// results without a window.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "gui/frame_window.h"
#include "gui/picture_export.h"
#include "params/command_line.h"

int main(int argc, char* argv[]) {
  const ludrak::CommandLine line = ludrak::readCommandLine(argc, argv);
  switch (line.action) {
    case ludrak::CommandLine::Action::Help: std::fputs(ludrak::kHelpText, stdout); return 0;
    case ludrak::CommandLine::Action::Version: std::fputs(ludrak::kVersionText, stdout); return 0;
    case ludrak::CommandLine::Action::Mistake:
      std::fprintf(stderr, "ludrak: unexpected argument \"%s\"; ludrak --help shows the usage.\n",
                   line.mistake.c_str());
      return 2;
    case ludrak::CommandLine::Action::ExportPictures: {
      QTextStream out(stdout);
      QTextStream err(stderr);
      const QString folder = QString::fromLocal8Bit(line.folder.c_str());
      const auto results = ludrak::readResultsForExport(folder, err);
      if (!results) return 1;
      // No display is needed: the platform is chosen before the application
      // is made, which is when Qt reads it.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      QGuiApplication app(argc, argv);
      return ludrak::exportPictures(
          folder, *results,
          line.itemsBySeparation ? ludrak::ItemOrder::Separation : ludrak::ItemOrder::File, out,
          err);
    }
    case ludrak::CommandLine::Action::Window: break;
  }
  QApplication app(argc, argv);
  ludrak::FrameWindow frame(QDir::currentPath());
  frame.startUp();
  return app.exec();
}
