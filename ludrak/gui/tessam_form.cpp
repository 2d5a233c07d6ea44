// Form1's controls at their design places, and the reading and writing of
// TESSAM.IN through them.
#include "gui/tessam_form.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "gui/status_texts.h"
#include "gui/threed/option3d.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"

namespace ludrak {
namespace {

std::string text(const QLineEdit* box) { return box->text().toStdString(); }
QString qtext(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TessamForm::TessamForm(ParameterFolder folder, QWidget* parent)
    : ParameterForm(std::move(folder), QStringLiteral("TESSAM Pattern Counting"), 7455, 3510,
                    parent) {
  setObjectName(QStringLiteral("Form1"));

  auto* counts = new Panel3D(this);
  counts->setObjectName(QStringLiteral("Panel3D1"));
  placeInTwips(counts, 120, 120, 3495, 2655);
  addLabel(counts, "Label1", QStringLiteral("# of cases:"), 120, 240, 1572, 252);
  casesBox_ = addTextBox(counts, "Text2", 1680, 240, 1572, 288);
  addLabel(counts, "Label5", QStringLiteral("# of variables:"), 120, 720, 1572, 252);
  variablesBox_ = addTextBox(counts, "Text5", 1680, 720, 1572, 288);
  addLabel(counts, "Label3", QStringLiteral("# of missing data (= -1) to be ignored:"), 120,
           1200, 3252, 252);
  missingBox_ = addTextBox(counts, "Text3", 1680, 1440, 1572, 288);
  addLabel(counts, "Label4", QStringLiteral("Minimum # of cases/pattern:"), 120, 1920, 3252, 252);
  minimumCountBox_ = addTextBox(counts, "Text4", 1680, 2160, 1572, 288);

  auto* output = new Panel3D(this);
  output->setObjectName(QStringLiteral("Panel3D2"));
  placeInTwips(output, 3840, 120, 3495, 1695);
  fullOutput_ = new Option3D(QStringLiteral("full output"), output);
  fullOutput_->setObjectName(QStringLiteral("Option3D1"));
  placeInTwips(fullOutput_, 120, 120, 3012, 372);
  abridgedOutput_ = new Option3D(QStringLiteral("abridged output on file TESSAM.OUT"), output);
  abridgedOutput_->setObjectName(QStringLiteral("Option3D2"));
  placeInTwips(abridgedOutput_, 120, 480, 3012, 372);
  outputGroup_ = new QButtonGroup(this);
  outputGroup_->addButton(fullOutput_);
  outputGroup_->addButton(abridgedOutput_);
  addLabel(output, "Label2", QStringLiteral("Format of data record on file tessam.dat:"), 360,
           960, 2895, 255);
  formatBox_ = addTextBox(output, "Text1", 360, 1200, 2892, 288);

  addButtons(QStringLiteral("&Write Input for TESSAM"), QRect(1080, 3000, 2172, 372),
             QRect(4320, 3000, 2172, 372));

  // Tab order follows the file's lines.
  setTabOrder(casesBox_, variablesBox_);
  setTabOrder(variablesBox_, missingBox_);
  setTabOrder(missingBox_, minimumCountBox_);
  setTabOrder(minimumCountBox_, fullOutput_);
  setTabOrder(fullOutput_, abridgedOutput_);
  setTabOrder(abridgedOutput_, formatBox_);
  setTabOrder(formatBox_, writeButton());
  setTabOrder(writeButton(), doneButton());

  setEntries(TessamEntries{});
}

TessamEntries TessamForm::entries() const {
  TessamEntries entries;
  entries.cases = text(casesBox_);
  entries.variables = text(variablesBox_);
  entries.missingTolerated = text(missingBox_);
  entries.minimumCount = text(minimumCountBox_);
  entries.dataFormat = text(formatBox_);
  entries.abridged = !fullOutput_->isChecked();
  return entries;
}

void TessamForm::setEntries(const TessamEntries& entries) {
  casesBox_->setText(qtext(entries.cases));
  variablesBox_->setText(qtext(entries.variables));
  missingBox_->setText(qtext(entries.missingTolerated));
  minimumCountBox_->setText(qtext(entries.minimumCount));
  formatBox_->setText(qtext(entries.dataFormat));
  (entries.abridged ? abridgedOutput_ : fullOutput_)->setChecked(true);
}

bool TessamForm::load() {
  TessamEntries current = entries();
  const auto file = folder().read(tessamFileName);
  const bool complete = file.has_value() && loadTessamFile(*file, current);
  setEntries(current);
  return complete;
}

void TessamForm::writeFile() {
  emit statusChanged(status::tessamWriting);
  const auto bytes = tessamFileText(entries());
  if (bytes && folder().replace(tessamFileName, *bytes)) {
    emit statusChanged(status::tessamWritten);
  } else {
    emit beepRequested();
    emit statusChanged(status::tessamWriteError);
  }
}

}  // namespace ludrak
