// Form2's controls at their design places, and the reading and writing of
// KORVELD.IN through them.
#include "gui/korveld_form.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "gui/captions.h"
#include "gui/file_text.h"
#include "gui/status_texts.h"
#include "gui/threed/check3d.h"
#include "gui/threed/option3d.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"

namespace ludrak {
namespace {

std::string text(const QLineEdit* box) { return fileBytes(box->text()); }
QString qtext(const std::string& text) { return shownText(text); }

struct DistanceDesign {
  int y;
  int width;
};
constexpr DistanceDesign kDistanceDesign[kDistanceCount] = {
    {120, 1452}, {480, 1452}, {840, 1452}, {1200, 3012}, {1560, 3132}};

}  // namespace

KorveldForm::KorveldForm(ParameterFolder folder, QWidget* parent)
    : ParameterForm(std::move(folder),
                    {kKorveldFileName, status::kKorveldWriting, status::kKorveldWritten,
                     status::kKorveldWriteError},
                    QString::fromLatin1(caption::kKorveldForm), 7455, 4815, parent) {
  setObjectName(QStringLiteral("Form2"));

  auto* counts = new Panel3D(this);
  counts->setObjectName(QStringLiteral("Panel3D2"));
  placeInTwips(counts, 120, 120, 3615, 3735);
  addLabel(counts, "Label8", caption::kKorveldCases, 240, 120, 1092, 252);
  casesBox_ = addTextBox(counts, "Text8", 1800, 120, 1572, 288);
  addLabel(counts, "Label1", caption::kKorveldVariables, 240, 600, 1092, 252);
  variablesBox_ = addTextBox(counts, "Text2", 1800, 600, 1572, 288);
  addLabel(counts, "Label2", caption::kKorveldLowerClusters, 240, 1080, 1572, 252);
  lowerClustersBox_ = addTextBox(counts, "Text1", 1800, 1080, 1572, 288);
  addLabel(counts, "Label3", caption::kKorveldUpperClusters, 240, 1560, 1572, 252);
  upperClustersBox_ = addTextBox(counts, "Text3", 1800, 1560, 1572, 288);
  addLabel(counts, "Label4", caption::kKorveldStep, 240, 2040, 1452, 252);
  stepBox_ = addTextBox(counts, "Text4", 1800, 2040, 1572, 288);
  addLabel(counts, "Label5", caption::kKorveldRepetitions, 240, 2520, 3132, 252);
  repetitionsBox_ = addTextBox(counts, "Text5", 1800, 2760, 1572, 288);
  addLabel(counts, "Label6", caption::kKorveldStartCall, 240, 3240, 1572, 252);
  startCallBox_ = addTextBox(counts, "Text6", 1800, 3240, 1572, 288);

  auto* output = new Panel3D(this);
  output->setObjectName(QStringLiteral("Panel3D1"));
  placeInTwips(output, 3960, 120, 3375, 1695);
  outputChoice_ = addOutputChoice(output, caption::kKorveldAbridged);
  addLabel(output, "Label7", caption::kKorveldFormat, 240, 960, 2895, 255);
  formatBox_ = addTextBox(output, "Text7", 240, 1200, 2892, 288);

  auto* distances = new Panel3D(this);
  distances->setObjectName(QStringLiteral("Panel3D3"));
  placeInTwips(distances, 3960, 2040, 3375, 2055);
  distanceGroup_ = new QButtonGroup(this);
  for (int index = 0; index < kDistanceCount; ++index) {
    const DistanceDesign& design = kDistanceDesign[index];
    auto* button = new Option3D(QString::fromLatin1(caption::kDistances[index]), distances);
    button->setObjectName(QStringLiteral("Option3D4(%1)").arg(index));
    placeInTwips(button, 120, design.y, design.width, 372);
    distanceGroup_->addButton(button, index);
    distanceButtons_[index] = button;
  }

  saveSolution_ = new Check3D(QString::fromLatin1(caption::kKorveldSaveSolution), this);
  saveSolution_->setObjectName(QStringLiteral("Check3D1"));
  placeInTwips(saveSolution_, 1080, 3960, 2652, 252);

  addButtons(caption::kKorveldWrite, QRect(960, 4320, 2295, 375), QRect(4440, 4320, 2172, 372));

  // Tab order follows the boxes from top to bottom, then the choices.
  setTabChain({casesBox_, variablesBox_, lowerClustersBox_, upperClustersBox_, stepBox_,
               repetitionsBox_, startCallBox_, outputChoice_.full, outputChoice_.abridged,
               formatBox_, distanceButtons_[0], distanceButtons_[1], distanceButtons_[2],
               distanceButtons_[3], distanceButtons_[4], saveSolution_});

  setEntries(KorveldEntries{});
}

KorveldEntries KorveldForm::entries() const {
  KorveldEntries entries;
  entries.variables = text(variablesBox_);
  entries.cases = text(casesBox_);
  entries.lowerClusters = text(lowerClustersBox_);
  entries.upperClusters = text(upperClustersBox_);
  entries.clusterStep = text(stepBox_);
  entries.repetitions = text(repetitionsBox_);
  entries.startCall = text(startCallBox_);
  entries.recordFormat = text(formatBox_);
  const int distance = distanceGroup_->checkedId();
  entries.distance = distance >= 0 ? std::optional<int>(distance) : std::nullopt;
  entries.abridged = outputChoice_.abridgedChosen();
  entries.saveSolution = saveSolution_->isChecked();
  return entries;
}

void KorveldForm::setEntries(const KorveldEntries& entries) {
  variablesBox_->setText(qtext(entries.variables));
  casesBox_->setText(qtext(entries.cases));
  lowerClustersBox_->setText(qtext(entries.lowerClusters));
  upperClustersBox_->setText(qtext(entries.upperClusters));
  stepBox_->setText(qtext(entries.clusterStep));
  repetitionsBox_->setText(qtext(entries.repetitions));
  startCallBox_->setText(qtext(entries.startCall));
  formatBox_->setText(qtext(entries.recordFormat));

  // An exclusive group refuses to uncheck its last button, so it is opened
  // for the moment it takes to clear every distance button.
  distanceGroup_->setExclusive(false);
  for (Option3D* button : distanceButtons_) button->setChecked(false);
  distanceGroup_->setExclusive(true);
  if (entries.distance && *entries.distance >= 0 && *entries.distance < kDistanceCount) {
    distanceButtons_[*entries.distance]->setChecked(true);
  }
  outputChoice_.choose(entries.abridged);
  saveSolution_->setChecked(entries.saveSolution);
}

bool KorveldForm::loadFileText(std::string_view text) {
  KorveldEntries current = entries();
  const bool complete = loadKorveldFile(text, current);
  setEntries(current);
  return complete;
}

std::optional<std::string> KorveldForm::fileText() const { return korveldFileText(entries()); }

}  // namespace ludrak
