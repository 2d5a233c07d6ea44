// MDIForm1, the editor's frame: a title panel at the top, the two parameter
// forms inside a multiple-document area, and at the bottom the status line,
// the editor's only way to report, with a clock beside it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTime>
#include <QTimer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace ludrak {

class KorveldForm;
class Panel3D;
class ParameterForm;
class TessamForm;

class FrameWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The parameter files are read from and written to folder.
  explicit FrameWindow(const QString& folder, QWidget* parent = nullptr);

  // Stand-ins for the system beep and the local time, for tests.
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
  void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

  // The start of the program: centre the frame on its screen, read both
  // parameter files into the forms and show them, Form1 in front, and leave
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

 private:
  void buildPanels();
  QMdiSubWindow* addForm(ParameterForm* form);
  void showForm(QMdiSubWindow* window, int xTwips, int yTwips);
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
};

}  // namespace ludrak
