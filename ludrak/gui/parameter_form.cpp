// The behaviour both parameter forms share.
#include "gui/parameter_form.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

#include "gui/captions.h"
#include "gui/form_fonts.h"
#include "gui/status_texts.h"
#include "gui/threed/bevel.h"
#include "gui/threed/option3d.h"
#include "gui/twips.h"

namespace ludrak {

bool OutputChoice::abridgedChosen() const { return !full->isChecked(); }

void OutputChoice::choose(bool abridgedOutput) const {
  (abridgedOutput ? abridged : full)->setChecked(true);
}

ParameterForm::ParameterForm(ParameterFolder folder, FormFile file, const QString& caption,
                             int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)), file_(std::move(file)) {
  setWindowTitle(caption);
  setFont(boldFont());
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kBevelFace);
  grey.setColor(QPalette::WindowText, kBevelDark);
  setPalette(grey);
  setAutoFillBackground(true);
  setFixedSize(TwipsScale::of(this).size(widthTwips, heightTwips));
  // Moves without a button pressed reach the form only with tracking on.
  setMouseTracking(true);
}

bool ParameterForm::load() {
  const ParameterFileReading reading = folder_.readParameterFile(file_.name);
  loadProblem_ =
      reading.tooLarge
          ? status::parameterFileTooLarge(QString::fromLatin1(file_.name.data(), file_.name.size()))
          : QString();
  return reading.text.has_value() && loadFileText(*reading.text);
}

void ParameterForm::writeFile() {
  emit statusChanged(file_.writing);
  const auto bytes = fileText();
  if (bytes && folder_.replace(file_.name, *bytes)) {
    emit fileWritten();
    emit statusChanged(file_.written);
  } else {
    emit beepRequested();
    emit statusChanged(file_.writeError);
  }
}

QLabel* ParameterForm::addLabel(QWidget* parent, const char* name, const char* text, int x, int y,
                                int width, int height) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(regularFont());
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeInTwips(label, x, y, width, height);
  return label;
}

QLineEdit* ParameterForm::addTextBox(QWidget* parent, const char* name, int x, int y, int width,
                                     int height) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(1 << 20);  // free text: no practical limit
  placeInTwips(box, x, y, width, height);
  return box;
}

OutputChoice ParameterForm::addOutputChoice(QWidget* panel, const char* abridgedCaption) {
  auto* full = new Option3D(QString::fromLatin1(caption::kFullOutput), panel);
  full->setObjectName(QStringLiteral("Option3D1"));
  placeInTwips(full, 120, 120, 3012, 372);
  auto* abridged = new Option3D(QString::fromLatin1(abridgedCaption), panel);
  abridged->setObjectName(QStringLiteral("Option3D2"));
  placeInTwips(abridged, 120, 480, 3012, 372);
  auto* group = new QButtonGroup(this);
  group->addButton(full);
  group->addButton(abridged);
  return {full, abridged};
}

void ParameterForm::addButtons(const char* writeCaption, QRect writeTwips, QRect doneTwips) {
  writeButton_ = new QPushButton(QString::fromLatin1(writeCaption), this);
  writeButton_->setObjectName(QStringLiteral("Command1"));
  writeButton_->setDefault(true);
  writeButton_->setAutoDefault(true);
  placeInTwips(writeButton_, writeTwips.x(), writeTwips.y(), writeTwips.width(),
               writeTwips.height());
  connect(writeButton_, &QPushButton::clicked, this, [this] { writeFile(); });

  doneButton_ = new QPushButton(QString::fromLatin1(caption::kDone), this);
  doneButton_->setObjectName(QStringLiteral("Command2"));
  // Enter on a focused Done presses Done, as on any focused button.
  doneButton_->setAutoDefault(true);
  placeInTwips(doneButton_, doneTwips.x(), doneTwips.y(), doneTwips.width(), doneTwips.height());
  connect(doneButton_, &QPushButton::clicked, this, &ParameterForm::done);
}

void ParameterForm::setTabChain(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
  if (previous != nullptr) setTabOrder(previous, writeButton_);
  setTabOrder(writeButton_, doneButton_);
}

void ParameterForm::done() {
  if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    window->showMinimized();
  } else {
    showMinimized();
  }
}

void ParameterForm::keyPressEvent(QKeyEvent* event) {
  // Enter anywhere on the form that no control takes presses the default
  // button; the keypad's Enter key arrives with the keypad modifier.
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      modifiers == Qt::NoModifier && writeButton_ != nullptr) {
    writeButton_->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ParameterForm::mouseMoveEvent(QMouseEvent* event) {
  // Only the bare form area counts, never a control on it.
  if (childAt(event->position().toPoint()) == nullptr) emit statusChanged(status::kReady);
  QWidget::mouseMoveEvent(event);
}

}  // namespace ludrak
