// Running the two console programs one after the other without blocking
// the window: QProcess reports output and ends through signals.
#include "gui/run_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "file_layouts/file_lists.h"
#include "file_layouts/file_names.h"
#include "gui/program_locator.h"
#include "gui/status_texts.h"

namespace ludrak {
namespace {

// How long a program may take to end after it was asked to stop.
constexpr int kStopGraceMilliseconds = 1000;

}  // namespace

const QStringList& RunWindow::outputFiles() {
  // korveld writes its tables only where they exist; made empty here, every
  // run of the window gets them.
  static const QStringList files(file_layouts::file_lists::kCreatedEmpty.begin(),
                                 file_layouts::file_lists::kCreatedEmpty.end());
  return files;
}

RunWindow::RunWindow(ParameterFolder folder, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)) {
  setObjectName(QStringLiteral("Run"));
  setWindowTitle(QStringLiteral("Run tessam and korveld"));

  auto* column = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  runButton_ = new QPushButton(QStringLiteral("&Run tessam, then korveld"), this);
  runButton_->setObjectName(QStringLiteral("RunButton"));
  cancelButton_ = new QPushButton(QStringLiteral("&Cancel korveld"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  cancelButton_->setEnabled(false);
  busy_ = new QProgressBar(this);
  busy_->setObjectName(QStringLiteral("Busy"));
  busy_->setRange(0, 1);  // a moving bar (range 0, 0) while a program runs
  busy_->setTextVisible(false);
  busy_->setMaximumWidth(120);
  busy_->setVisible(false);
  buttons->addWidget(runButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch(1);
  buttons->addWidget(busy_);
  column->addLayout(buttons);

  state_ = new QLabel(QStringLiteral("The programs run in %1 on the parameter files as written.")
                          .arg(QString::fromStdString(folder_.folder().string())),
                      this);
  state_->setObjectName(QStringLiteral("RunState"));
  state_->setWordWrap(true);
  column->addWidget(state_);

  log_ = new QPlainTextEdit(this);
  log_->setObjectName(QStringLiteral("RunOutput"));
  log_->setReadOnly(true);
  log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  log_->setMaximumBlockCount(10000);  // a flood of warnings cannot take the memory
  column->addWidget(log_, 1);

  connect(runButton_, &QPushButton::clicked, this, [this] { start(); });
  connect(cancelButton_, &QPushButton::clicked, this, &RunWindow::cancelKorveld);
  connect(&process_, &QProcess::readyReadStandardOutput, this,
          [this] { append(outputDecoder_.decode(process_.readAllStandardOutput()), false); });
  connect(&process_, &QProcess::readyReadStandardError, this,
          [this] { append(errorDecoder_.decode(process_.readAllStandardError()), true); });
  connect(&process_, &QProcess::finished, this, &RunWindow::programFinished);
  connect(&process_, &QProcess::errorOccurred, this, &RunWindow::programFailed);
}

RunWindow::~RunWindow() {
  process_.disconnect(this);
  stage_ = Stage::Idle;
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(kStopGraceMilliseconds);
  }
}

void RunWindow::setPrograms(QString tessam, QString korveld) {
  tessamProgram_ = std::move(tessam);
  korveldProgram_ = std::move(korveld);
}

bool RunWindow::isRunning() const { return stage_ != Stage::Idle; }

QString RunWindow::output() const { return log_->toPlainText(); }

bool RunWindow::start() {
  if (isRunning()) {
    emit statusChanged(status::kRunBusy);
    return false;
  }
  const QString editorFolder = QCoreApplication::applicationDirPath();
  if (tessamProgram_.isEmpty())
    tessamProgram_ = locateProgram(QStringLiteral("tessam"), editorFolder);
  if (korveldProgram_.isEmpty()) {
    korveldProgram_ = locateProgram(QStringLiteral("korveld"), editorFolder);
  }
  for (const QString* program : {&tessamProgram_, &korveldProgram_}) {
    if (program->isEmpty()) {
      const QString name =
          program == &tessamProgram_ ? QStringLiteral("tessam") : QStringLiteral("korveld");
      emit beepRequested();
      emit statusChanged(
          QStringLiteral("%1 was found neither beside ludrak nor on PATH.").arg(name));
      return false;
    }
  }
  if (!createMissingOutputs()) return false;

  log_->clear();
  atLineStart_ = true;
  exitCodes_.clear();
  cancelled_ = false;
  startProgram(Stage::Tessam);
  return true;
}

bool RunWindow::createMissingOutputs() {
  for (const QString& name : outputFiles()) {
    // The name the programs open, found as they find it (any case).
    const std::filesystem::path file = folder_.resolve(name.toStdString());
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) continue;
    QFile created(QString::fromStdString(folder_.folder().string()) + QLatin1Char('/') + name);
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      emit beepRequested();
      emit statusChanged(QStringLiteral("Error creating %1.").arg(name));
      return false;
    }
  }
  return true;
}

void RunWindow::startProgram(Stage stage) {
  stage_ = stage;
  // A character split between two reads of the last program is dropped
  // with it.
  outputDecoder_.resetState();
  errorDecoder_.resetState();
  const QString& program = stage == Stage::Tessam ? tessamProgram_ : korveldProgram_;
  append(QStringLiteral("> %1\n").arg(program), false, true);
  state_->setText(QStringLiteral("%1 is running.").arg(stageName()));
  emit statusChanged(stage == Stage::Tessam ? status::kRunStarted : status::kKorveldStarted);
  showBusy(true);
  process_.setWorkingDirectory(QString::fromStdString(folder_.folder().string()));
  process_.setProgram(program);
  process_.setArguments({});
  process_.setStandardInputFile(QProcess::nullDevice());  // nothing to read from the editor
  process_.start(QIODevice::ReadOnly);
}

QString RunWindow::stageName() const {
  return stage_ == Stage::Korveld ? QStringLiteral("korveld") : QStringLiteral("tessam");
}

void RunWindow::programFinished(int exitCode, QProcess::ExitStatus exitStatus) {
  if (stage_ == Stage::Idle) return;
  const QString name = stageName();
  const bool normal = exitStatus == QProcess::NormalExit;
  exitCodes_.push_back(normal ? exitCode : -1);
  const QString ending =
      normal ? QStringLiteral("%1 ended with exit status %2.").arg(name).arg(exitCode)
             : QStringLiteral("%1 was stopped before its end.").arg(name);
  append(ending + QLatin1Char('\n'), false, true);

  if (stage_ == Stage::Tessam) {
    if (normal && exitCode == 0) {
      startProgram(Stage::Korveld);
    } else {
      endRun(ending + QStringLiteral(" korveld was not started."), true);
    }
    return;
  }
  if (cancelled_) {
    endRun(status::kKorveldCancelled, false);
  } else if (normal && exitCode == 0) {
    endRun(status::kRunDone, false);
  } else {
    endRun(ending, true);
  }
}

void RunWindow::programFailed(QProcess::ProcessError error) {
  // Only a program that never started ends here; the others end through
  // finished.
  if (error != QProcess::FailedToStart || stage_ == Stage::Idle) return;
  const QString text =
      QStringLiteral("%1 could not be started: %2").arg(stageName(), process_.errorString());
  append(text + QLatin1Char('\n'), true, true);
  exitCodes_.push_back(-1);
  endRun(text, true);
}

void RunWindow::endRun(const QString& status, bool failed) {
  const bool korveldRan = stage_ == Stage::Korveld;
  stage_ = Stage::Idle;
  showBusy(false);
  state_->setText(status);
  if (failed) emit beepRequested();
  emit statusChanged(status);
  if (korveldRan) emit korveldEnded(!failed && !cancelled_, status);
}

void RunWindow::cancelKorveld() {
  if (stage_ != Stage::Korveld) return;
  cancelled_ = true;
  append(QStringLiteral("Cancelling korveld...\n"), false, true);
  process_.terminate();
  // A program that ignores the request is ended all the same.
  QProcess* process = &process_;
  QTimer::singleShot(kStopGraceMilliseconds, this, [this, process] {
    if (stage_ == Stage::Korveld && cancelled_) process->kill();
  });
}

void RunWindow::stopNow() {
  if (stage_ == Stage::Idle) return;
  stage_ = Stage::Idle;  // nothing starts after this
  process_.terminate();
  if (!process_.waitForFinished(kStopGraceMilliseconds)) {
    process_.kill();
    process_.waitForFinished(kStopGraceMilliseconds);
  }
}

void RunWindow::append(const QString& text, bool isError, bool ownLine) {
  if (text.isEmpty()) return;
  QString shown = text;
  shown.remove(QLatin1Char('\r'));  // the programs end their lines with CR LF
  if (shown.isEmpty()) return;
  // Each channel's text is shown the moment it comes, a part of a line too;
  // a line of the other channel that is not yet ended is ended first, so
  // that the two never mix in one line, and so is any before the window's
  // own lines.
  if (!atLineStart_ && (ownLine || isError != lastWasError_)) shown.prepend(QLatin1Char('\n'));
  atLineStart_ = shown.endsWith(QLatin1Char('\n'));
  lastWasError_ = isError;
  QTextCharFormat format;
  if (isError) format.setForeground(QColor(160, 0, 0));
  QTextCursor cursor(log_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(shown, format);
  log_->ensureCursorVisible();
}

void RunWindow::showBusy(bool busy) {
  busy_->setRange(0, busy ? 0 : 1);
  busy_->setValue(0);
  busy_->setVisible(busy);
  runButton_->setEnabled(!busy);
  cancelButton_->setEnabled(busy && stage_ == Stage::Korveld);
}

}  // namespace ludrak
