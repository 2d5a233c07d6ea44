// MDIForm1, the editor's frame: a title panel at the top (with the Window
// menu), the two parameter forms and the labels, run and results windows
// inside a multiple-document area, and at the bottom the status line, the
// editor's only way to report, with a clock beside it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTime>
#include <QTimer>
#include <functional>

#include "gui/frame_placement.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace ludrak {

class KorveldForm;
class Panel3D;
class ParameterForm;
class ResultsWindow;
class RunWindow;
class TessamForm;
class VariableLabelsWindow;

class FrameWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The parameter files are read from and written to folder.
  explicit FrameWindow(const QString& folder, QWidget* parent = nullptr);
  ~FrameWindow() override;

  // Stand-ins for the system beep and the local time, for tests.
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
  void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

  // The start of the program: open the frame at about four fifths of its
  // screen in the middle, read both parameter files into the forms and show
  // them side by side where there is room, Form1 in front, and leave
  // "Ready." or the reading error on the status line.
  void startUp();

  void setStatus(const QString& text);
  QString statusText() const;
  QString clockText() const;

  TessamForm* tessamForm() const { return tessamForm_; }
  KorveldForm* korveldForm() const { return korveldForm_; }
  QMdiSubWindow* tessamWindow() const { return tessamWindow_; }
  QMdiSubWindow* korveldWindow() const { return korveldWindow_; }
  QMdiArea* mdiArea() const { return mdiArea_; }

  // The windows beyond the two forms: hidden until the Window menu (or a run,
  // for the results) opens them.
  VariableLabelsWindow* labelsWindow() const { return labelsWindow_; }
  RunWindow* runWindow() const { return runWindow_; }
  ResultsWindow* resultsWindow() const { return resultsWindow_; }
  QMdiSubWindow* labelsSubWindow() const { return labelsSubWindow_; }
  QMdiSubWindow* runSubWindow() const { return runSubWindow_; }
  QMdiSubWindow* resultsSubWindow() const { return resultsSubWindow_; }

  // The Window menu: every window of the area by number and name, rebuilt
  // from the area's window list each time it opens; tile, cascade, and the
  // next and previous window (Ctrl+F6, Ctrl+Tab and with Shift).
  QMenu* windowMenu() const { return windowMenu_; }
  // Where startUp places the two forms in the area as it now is.
  FormPlaces formPlaces() const;
  // Brings a window to the front, restored from its icon and shown.
  void bringToFront(QMdiSubWindow* window);
  // Activates the next (step 1) or previous (step -1) shown window.
  void cycleWindows(int step);

 protected:
  // A program still running is ended first; then the frame closes at once.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildPanels();
  QMdiSubWindow* addForm(ParameterForm* form);
  QMdiSubWindow* addToolWindow(QWidget* content, int widthPixels, int heightPixels);
  void buildWindowMenu(QWidget* titlePanel);
  void updateWindowMenu();
  void raiseIcons();
  void showResultsAfterRun(bool normal, const QString& runStatus);
  void showForm(QMdiSubWindow* window, QPoint place);
  void placeOnScreen();
  void tick();

  QString folder_;
  std::function<void()> beep_;
  std::function<QTime()> clock_;

  QMdiArea* mdiArea_ = nullptr;
  Panel3D* statusLine_ = nullptr;  // Panel3D4
  Panel3D* clock3D_ = nullptr;     // Panel3D3
  QTimer timer_;                   // Timer1
  TessamForm* tessamForm_ = nullptr;
  KorveldForm* korveldForm_ = nullptr;
  QMdiSubWindow* tessamWindow_ = nullptr;
  QMdiSubWindow* korveldWindow_ = nullptr;
  VariableLabelsWindow* labelsWindow_ = nullptr;
  RunWindow* runWindow_ = nullptr;
  ResultsWindow* resultsWindow_ = nullptr;
  QMdiSubWindow* labelsSubWindow_ = nullptr;
  QMdiSubWindow* runSubWindow_ = nullptr;
  QMdiSubWindow* resultsSubWindow_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QAction* tileAction_ = nullptr;
  QAction* cascadeAction_ = nullptr;
  QAction* nextAction_ = nullptr;
  QAction* previousAction_ = nullptr;
};

}  // namespace ludrak
