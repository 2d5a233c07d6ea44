// Form1's controls at their design places, and the reading and writing of
// TESSAM.IN through them.
#include "gui/tessam_form.h"

#include <QLineEdit>
#include <QPushButton>

#include "gui/captions.h"
#include "gui/file_text.h"
#include "gui/status_texts.h"
#include "gui/threed/option3d.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"
#include "params/numeric_text.h"

namespace ludrak {
namespace {

std::string text(const QLineEdit* box) { return fileBytes(box->text()); }
QString qtext(const std::string& text) { return shownText(text); }

}  // namespace

TessamForm::TessamForm(ParameterFolder folder, QWidget* parent)
    : ParameterForm(std::move(folder),
                    {kTessamFileName, status::kTessamWriting, status::kTessamWritten,
                     status::kTessamWriteError},
                    QString::fromLatin1(caption::kTessamForm), 7455, 3510, parent) {
  setObjectName(QStringLiteral("Form1"));

  auto* counts = new Panel3D(this);
  counts->setObjectName(QStringLiteral("Panel3D1"));
  placeInTwips(counts, 120, 120, 3495, 2655);
  addLabel(counts, "Label1", caption::kTessamCases, 120, 240, 1572, 252);
  casesBox_ = addTextBox(counts, "Text2", 1680, 240, 1572, 288);
  addLabel(counts, "Label5", caption::kTessamVariables, 120, 720, 1572, 252);
  variablesBox_ = addTextBox(counts, "Text5", 1680, 720, 1572, 288);
  addLabel(counts, "Label3", caption::kTessamMissing, 120, 1200, 3252, 252);
  missingBox_ = addTextBox(counts, "Text3", 1680, 1440, 1572, 288);
  addLabel(counts, "Label4", caption::kTessamMinimumCount, 120, 1920, 3252, 252);
  minimumCountBox_ = addTextBox(counts, "Text4", 1680, 2160, 1572, 288);

  auto* output = new Panel3D(this);
  output->setObjectName(QStringLiteral("Panel3D2"));
  placeInTwips(output, 3840, 120, 3495, 1695);
  outputChoice_ = addOutputChoice(output, caption::kTessamAbridged);
  addLabel(output, "Label2", caption::kTessamFormat, 360, 960, 2895, 255);
  formatBox_ = addTextBox(output, "Text1", 360, 1200, 2892, 288);

  addButtons(caption::kTessamWrite, QRect(1080, 3000, 2172, 372), QRect(4320, 3000, 2172, 372));

  // Tab order follows the file's lines.
  setTabChain({casesBox_, variablesBox_, missingBox_, minimumCountBox_, outputChoice_.full,
               outputChoice_.abridged, formatBox_});

  connect(variablesBox_, &QLineEdit::textChanged, this, &TessamForm::labelsChanged);
  // Once written, the labels beyond the number of variables are gone from
  // the file, and so from the editor: what it holds is what the file holds.
  connect(this, &ParameterForm::fileWritten, this, [this] {
    if (labels_.size() > variableCount()) {
      labels_.resize(variableCount());
      emit labelsChanged();
    }
  });

  setEntries(TessamEntries{});
}

TessamEntries TessamForm::entries() const {
  TessamEntries entries;
  entries.cases = text(casesBox_);
  entries.variables = text(variablesBox_);
  entries.missingTolerated = text(missingBox_);
  entries.minimumCount = text(minimumCountBox_);
  entries.dataFormat = text(formatBox_);
  entries.abridged = outputChoice_.abridgedChosen();
  entries.labels = labels_;
  return entries;
}

void TessamForm::setEntries(const TessamEntries& entries) {
  casesBox_->setText(qtext(entries.cases));
  variablesBox_->setText(qtext(entries.variables));
  missingBox_->setText(qtext(entries.missingTolerated));
  minimumCountBox_->setText(qtext(entries.minimumCount));
  formatBox_->setText(qtext(entries.dataFormat));
  outputChoice_.choose(entries.abridged);
  setLabels(entries.labels);
}

void TessamForm::setLabels(std::vector<std::string> labels) {
  labels_ = std::move(labels);
  emit labelsChanged();
}

std::size_t TessamForm::variableCount() const {
  const auto value = numericValue(text(variablesBox_));
  return value ? labelLineCount(*value).value_or(0) : 0;
}

bool TessamForm::loadFileText(std::string_view text) {
  TessamEntries current = entries();
  const bool complete = loadTessamFile(text, current);
  setEntries(current);
  return complete;
}

std::optional<std::string> TessamForm::fileText() const { return tessamFileText(entries()); }

}  // namespace ludrak
