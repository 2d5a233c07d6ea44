// The Run window: runs tessam and then korveld in the working folder as
// separate processes, showing what they print as it comes (a line on
// standard error such as one saying that a program waits for another run
// in the folder at once, before it ends), the exit status
// of each and a busy indicator. korveld can be cancelled; a second run
// cannot start while one is going on. The parameter files and the forms are
// not touched: the programs read the files as they were last written.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "params/parameter_folder.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ludrak {

class RunWindow : public QWidget {
  Q_OBJECT
 public:
  explicit RunWindow(ParameterFolder folder, QWidget* parent = nullptr);
  // A program still running is ended without a word.
  ~RunWindow() override;

  // The programs to run; by default (empty) they are looked up beside the
  // editor, then on PATH, when a run starts.
  void setPrograms(QString tessam, QString korveld);

  // Creates the missing output files and starts tessam; false (and a status
  // text) when a run is going on, a file cannot be created or a program is
  // not found.
  bool start();
  bool isRunning() const;
  // Ends korveld; tessam is not cancelled, so that its pattern files are
  // never left half written by the editor.
  void cancelKorveld();
  // Ends whatever runs, at once: for the frame closing.
  void stopNow();

  // The exit status of the programs of the last run, in order; -1 for one
  // that did not end normally.
  const std::vector<int>& exitCodes() const { return exitCodes_; }
  QString output() const;

  // The files the programs write, which must exist before they start.
  static const QStringList& outputFiles();

 signals:
  void statusChanged(const QString& text);
  void beepRequested();
  // After korveld ended: normally (exit status 0), or with an error or
  // cancelled; runStatus is the run's last status text.
  void korveldEnded(bool normal, const QString& runStatus);

 private:
  enum class Stage { Idle, Tessam, Korveld };

  bool createMissingOutputs();
  void startProgram(Stage stage);
  void programFinished(int exitCode, QProcess::ExitStatus exitStatus);
  void programFailed(QProcess::ProcessError error);
  void endRun(const QString& status, bool failed);
  // Adds text to the log; ownLine starts it on a line of its own.
  void append(const QString& text, bool isError, bool ownLine = false);
  void showBusy(bool busy);
  QString stageName() const;

  ParameterFolder folder_;
  QString tessamProgram_;
  QString korveldProgram_;
  QProcess process_;
  Stage stage_ = Stage::Idle;
  bool cancelled_ = false;
  std::vector<int> exitCodes_;
  // Bytes of a character split between two reads wait for the rest.
  QStringDecoder outputDecoder_{QStringDecoder::System};
  QStringDecoder errorDecoder_{QStringDecoder::System};
  bool atLineStart_ = true;    // the log's last line is ended
  bool lastWasError_ = false;  // it came from standard error

  QPushButton* runButton_;
  QPushButton* cancelButton_;
  QProgressBar* busy_;
  QLabel* state_;
  QPlainTextEdit* log_;
};

}  // namespace ludrak
