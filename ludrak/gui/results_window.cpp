// Reading the results, choosing what the pictures show, saving the
// memberships of a solution and exporting the pictures.
#include "gui/results_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/members_view.h"
#include "gui/picture_files.h"
#include "params/results_folder.h"

namespace ludrak {
namespace {

// The solution the pictures start with: of the best of each cluster count
// (the solutions korveld keeps), the one of the lowest homogeneity; the
// first of equal ones.
int firstShown(const ClusteringResults& results) {
  // Example: homogeneities 30 (best), 25 (not best), 28 (best) give index 2; the 25 is skipped
  // once a best one is held, although it is lower.
  const auto& solutions = results.report().solutions;
  // Starts at the last solution, so an empty report gives -1, which chooseSolution turns into no
  // shown solution.
  int shown = static_cast<int>(solutions.size()) - 1;
  bool shownIsBest = false;
  for (int i = 0; i < static_cast<int>(solutions.size()); ++i) {
    const bool best = results.isBestOfItsCount(static_cast<std::size_t>(i));
    // Once a best solution is held, solutions that are not the best of their count are never taken
    // again.
    if (shownIsBest && !best) continue;
    const auto& value = solutions[static_cast<std::size_t>(i)].homogeneity;
    const auto& shownValue = solutions[static_cast<std::size_t>(shown)].homogeneity;
    // A first best solution replaces any non-best one whatever its homogeneity; otherwise a
    // present value replaces a missing one or a higher one, and of equal ones the earlier index
    // wins, which matters because the start is the last index.
    if ((best && !shownIsBest) ||
        (value && (!shownValue || *value < *shownValue || (*value == *shownValue && i < shown)))) {
      shown = i;
      shownIsBest = best;
    }
  }
  return shown;
}

// Example: 3 clusters and repetition 8 give "nc3-nr8"; without a repetition just "nc3".
QString solutionName(int clusterCount, std::optional<int> repetition) {
  QString name = QStringLiteral("nc%1").arg(clusterCount);
  if (repetition) name += QStringLiteral("-nr%1").arg(*repetition);
  return name;
}

QScrollArea* scrolled(QWidget* picture) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(picture);
  // The picture grows with the viewport but not below its minimum size; below that the scroll bars
  // appear.
  scroll->setWidgetResizable(true);
  return scroll;
}

}  // namespace

ResultsWindow::ResultsWindow(ParameterFolder folder, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)) {
  setObjectName(QStringLiteral("Results"));
  setWindowTitle(QStringLiteral("Results"));

  auto* column = new QVBoxLayout(this);
  auto* choices = new QHBoxLayout;
  auto* choiceLabel = new QLabel(QStringLiteral("&Solution:"), this);
  solutionChoice_ = new QComboBox(this);
  solutionChoice_->setObjectName(QStringLiteral("SolutionChoice"));
  solutionChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  choiceLabel->setBuddy(solutionChoice_);
  auto* orderLabel = new QLabel(QStringLiteral("&Items:"), this);
  itemOrderChoice_ = new QComboBox(this);
  itemOrderChoice_->setObjectName(QStringLiteral("ItemOrderChoice"));
  itemOrderChoice_->addItem(QStringLiteral("in file order"), static_cast<int>(ItemOrder::File));
  itemOrderChoice_->addItem(QStringLiteral("by separation"),
                            static_cast<int>(ItemOrder::Separation));
  orderLabel->setBuddy(itemOrderChoice_);
  refreshButton_ = new QPushButton(QStringLiteral("Re&fresh"), this);
  refreshButton_->setObjectName(QStringLiteral("RefreshButton"));
  choices->addWidget(choiceLabel);
  choices->addWidget(solutionChoice_);
  choices->addSpacing(12);
  choices->addWidget(orderLabel);
  choices->addWidget(itemOrderChoice_);
  choices->addStretch(1);
  choices->addWidget(refreshButton_);
  column->addLayout(choices);
  notes_ = new QLabel(this);
  notes_->setObjectName(QStringLiteral("ResultsNotes"));
  notes_->setWordWrap(true);
  notes_->setVisible(false);
  column->addWidget(notes_);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("Pictures"));
  // This order is the order of pictures_ and of the tabs, with Members added last; kPictureKinds
  // has to equal the number of entries.
  const std::array<std::pair<ReportPicture::Kind, QString>, kPictureKinds> kinds = {{
      {ReportPicture::Kind::Homogeneity, QStringLiteral("Homogeneity")},
      {ReportPicture::Kind::Profiles, QStringLiteral("Profiles")},
      {ReportPicture::Kind::Cases, QStringLiteral("Cases")},
      {ReportPicture::Kind::Compare, QStringLiteral("Compare")},
      {ReportPicture::Kind::Silhouette, QStringLiteral("Silhouette")},
  }};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Every picture is made from data_, which the later calls change in place and then follow with
    // redraw.
    pictures_[i] = new ReportPicture(kinds[i].first, data_);
    if (kinds[i].first != ReportPicture::Kind::Compare) {
      tabs_->addTab(scrolled(pictures_[i]), kinds[i].second);
      continue;
    }
    // The Compare tab chooses its two solutions above its picture.
    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 4, 0, 0);
    auto* pair = new QHBoxLayout;
    auto* rowsLabel = new QLabel(QStringLiteral("&Rows:"), page);
    compareRows_ = new QComboBox(page);
    compareRows_->setObjectName(QStringLiteral("CompareRows"));
    compareRows_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    rowsLabel->setBuddy(compareRows_);
    auto* columnsLabel = new QLabel(QStringLiteral("C&olumns:"), page);
    compareColumns_ = new QComboBox(page);
    compareColumns_->setObjectName(QStringLiteral("CompareColumns"));
    compareColumns_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    columnsLabel->setBuddy(compareColumns_);
    pair->addWidget(rowsLabel);
    pair->addWidget(compareRows_);
    pair->addSpacing(12);
    pair->addWidget(columnsLabel);
    pair->addWidget(compareColumns_);
    pair->addStretch(1);
    pageColumn->addLayout(pair);
    // The picture takes the stretch, so the two choices keep their height above it.
    pageColumn->addWidget(scrolled(pictures_[i]), 1);
    tabs_->addTab(page, kinds[i].second);
  }
  // The cases of each cluster by id, a list rather than a picture.
  members_ = new MembersView;
  tabs_->addTab(members_, QStringLiteral("Members"));
  column->addWidget(tabs_, 1);

  auto* actions = new QHBoxLayout;
  saveButton_ = new QPushButton(QStringLiteral("Save &memberships"), this);
  saveButton_->setObjectName(QStringLiteral("SaveMembershipsButton"));
  auto* scaleLabel = new QLabel(QStringLiteral("PN&G size:"), this);
  pngScaleChoice_ = new QComboBox(this);
  pngScaleChoice_->setObjectName(QStringLiteral("PngScaleChoice"));
  // The scale is kept as item data and read back by exportPicture; index 1 makes 2 x the default.
  for (const int scale : {1, 2, 3, 4}) {
    pngScaleChoice_->addItem(QStringLiteral("%1 x shown").arg(scale), scale);
  }
  pngScaleChoice_->setCurrentIndex(1);
  scaleLabel->setBuddy(pngScaleChoice_);
  exportButton_ = new QPushButton(QStringLiteral("&Export PNG and SVG"), this);
  exportButton_->setObjectName(QStringLiteral("ExportButton"));
  actions->addWidget(saveButton_);
  actions->addStretch(1);
  actions->addWidget(scaleLabel);
  actions->addWidget(pngScaleChoice_);
  actions->addWidget(exportButton_);
  column->addLayout(actions);

  connect(solutionChoice_, &QComboBox::currentIndexChanged, this, &ResultsWindow::chooseSolution);
  // Changing the item order only rewrites data_.itemOrder and redraws; nothing is read again.
  connect(itemOrderChoice_, &QComboBox::currentIndexChanged, this, [this] {
    data_.itemOrder = static_cast<ItemOrder>(itemOrderChoice_->currentData().toInt());
    redraw();
  });
  connect(compareRows_, &QComboBox::currentIndexChanged, this, &ResultsWindow::chooseComparison);
  connect(compareColumns_, &QComboBox::currentIndexChanged, this, &ResultsWindow::chooseComparison);
  // A tab change redraws so the export button follows the current tab: PNG and SVG for a picture,
  // CSV for Members.
  connect(tabs_, &QTabWidget::currentChanged, this, &ResultsWindow::redraw);
  connect(refreshButton_, &QPushButton::clicked, this, [this] { refresh(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { saveMemberships(); });
  connect(exportButton_, &QPushButton::clicked, this, [this] { exportPicture(); });
  // Before the first refresh there are no results, so everything is drawn empty and Save is
  // disabled.
  redraw();
}

// Keeps the item order chosen by the user; the choices are cleared with signals blocked, so
// clearing does not call chooseSolution or chooseComparison.
void ResultsWindow::clear() {
  results_.reset();
  notes_->clear();
  notes_->setVisible(false);
  const ItemOrder order = data_.itemOrder;
  data_ = ResultsData{};
  data_.itemOrder = order;
  for (QComboBox* choice : {solutionChoice_, compareRows_, compareColumns_}) {
    const QSignalBlocker blocker(choice);
    choice->clear();
  }
  redraw();
}

void ResultsWindow::redraw() {
  // Every picture gets dataChanged, not only the current one, so each tab's minimum size is right
  // when it is shown.
  for (ReportPicture* picture : pictures_) picture->dataChanged();
  members_->show(data_);
  const ReportPicture* picture = currentPicture();
  // Without a picture (the Members tab) the button writes a CSV and is enabled only when the shown
  // solution's memberships are known.
  exportButton_->setEnabled(picture ? !picture->isEmpty() : data_.shownMemberships.has_value());
  exportButton_->setText(picture ? QStringLiteral("&Export PNG and SVG")
                                 : QStringLiteral("&Export CSV"));
  // Save is offered where the shown solution's memberships are known; its
  // tooltip says what to run where they are not.
  const int index = solutionChoice_->currentIndex();
  // The solution choice's index is the index in report().solutions, since refresh adds one item
  // per reported solution in order.
  const bool known = results_ && data_.solution && index >= 0 &&
                     results_->knownOf(static_cast<std::size_t>(index)).has_value();
  saveButton_->setEnabled(known);
  // The advice shows only when a solution is shown but its memberships are unknown; with no
  // solution the usual text stays.
  saveButton_->setToolTip(
      known || !data_.solution
          ? QStringLiteral("Writes the cluster of every case in the shown solution to "
                           "memberships-ncK-nrR.csv in the folder.")
          : kNoMembershipsAdvice);
}

// The Compare picture sits in a page and the others in scroll areas, so the current page is
// matched by ancestry; the Members tab gives null.
const ReportPicture* ResultsWindow::currentPicture() const {
  const QWidget* page = tabs_->currentWidget();
  for (const ReportPicture* picture : pictures_) {
    if (page == picture || (page && page->isAncestorOf(picture))) return picture;
  }
  return nullptr;
}

QTreeWidget* ResultsWindow::membersTree() const { return members_->tree(); }

bool ResultsWindow::refresh() {
  // A failed reading clears everything, so no results of an earlier reading stay on show.
  const auto fail = [this](const QString& reason) {
    clear();
    emit beepRequested();
    emit statusChanged(reason);
    return false;
  };
  ResultsReading reading = readResultsFolder(folder_);
  if (!reading.results) return fail(QString::fromStdString(reading.error));

  results_ = std::move(reading.results);
  // resultsDataOf starts afresh, so the item order is carried over by hand, as in clear.
  const ItemOrder order = data_.itemOrder;
  data_ =
      resultsDataOf(*results_, variableLabelsOf(folder_.readParameterFile(kTessamFileName).text));
  data_.itemOrder = order;
  {
    // Blocked so that filling the list does not call chooseSolution once per added item.
    const QSignalBlocker blocker(solutionChoice_);
    solutionChoice_->clear();
    const auto& solutions = results_->report().solutions;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      solutionChoice_->addItem(solutionTitle(solutions[i]) + (results_->isBestOfItsCount(i)
                                                                  ? QStringLiteral(" (best)")
                                                                  : QString()));
    }
  }
  // Filled before chooseSolution, which sets the indices of both comparison choices.
  fillComparisonChoices();
  const int shown = firstShown(*results_);
  {
    // The index is set with signals blocked and chooseSolution is called once by hand, since a
    // signal would not fire when the index already equals shown.
    const QSignalBlocker blocker(solutionChoice_);
    solutionChoice_->setCurrentIndex(shown);
  }
  chooseSolution(shown);

  QString status = QStringLiteral("korveld.out read: %1 cluster counts, %2 reported solutions.")
                       .arg(data_.homogeneities.size())
                       .arg(results_->report().solutions.size());
  QStringList notes;
  for (const std::string& note : results_->notes()) {
    notes.append(QString::fromStdString(note) + QLatin1Char('.'));
  }
  // The status line may be too short for them; the window shows them whole.
  for (const QString& note : notes) status += QLatin1Char(' ') + note;
  notes_->setText(notes.join(QLatin1Char('\n')));
  notes_->setVisible(!notes.isEmpty());
  emit statusChanged(status);
  return true;
}

void ResultsWindow::fillComparisonChoices() {
  for (QComboBox* choice : {compareRows_, compareColumns_}) {
    const QSignalBlocker blocker(choice);
    choice->clear();
    for (const KnownSolution& known : results_->knownSolutions()) {
      choice->addItem(knownSolutionTitle(known));
    }
    // Disabled when no solution's memberships are known.
    choice->setEnabled(choice->count() > 0);
  }
}

void ResultsWindow::chooseSolution(int index) {
  if (!results_) return;
  // An index of -1 clears the shown solution; silhouettes and the comparison then follow the
  // solution.
  showSolution(
      data_, *results_,
      index >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(index)) : std::nullopt);
  // The Silhouette tab shows the best solution of the shown cluster count.
  if (data_.solution) {
    showSilhouettes(data_, *results_, data_.solution->clusterCount());
  } else {
    data_.silhouettes.reset();
  }
  // The Compare tab starts at the shown cluster count and the next one.
  if (data_.solution) {
    const auto [rows, columns] = defaultComparison(*results_, data_.solution->clusterCount());
    const auto& known = results_->knownSolutions();
    // A solution that is empty or not listed gives -1, which clears that choice; both are set with
    // signals blocked so chooseComparison runs only once, below.
    const auto indexOf = [&](const std::optional<KnownSolution>& solution) {
      const auto at = std::find(known.begin(), known.end(), solution);
      return solution && at != known.end() ? static_cast<int>(at - known.begin()) : -1;
    };
    const QSignalBlocker rowsBlocker(compareRows_);
    const QSignalBlocker columnsBlocker(compareColumns_);
    compareRows_->setCurrentIndex(indexOf(rows));
    compareColumns_->setCurrentIndex(indexOf(columns));
  }
  chooseComparison();
}

void ResultsWindow::chooseComparison() {
  if (!results_) return;
  const auto& known = results_->knownSolutions();
  const auto chosen = [&](const QComboBox* choice) -> std::optional<KnownSolution> {
    const int index = choice->currentIndex();
    // An index outside knownSolutions, as -1 after clearing, gives no solution, which
    // showComparison turns into its message.
    if (index < 0 || index >= static_cast<int>(known.size())) return std::nullopt;
    return known[static_cast<std::size_t>(index)];
  };
  showComparison(data_, *results_, chosen(compareRows_), chosen(compareColumns_));
  redraw();
}

QList<int> ResultsWindow::clusterCounts() const {
  QList<int> counts;
  for (const CountHomogeneities& count : data_.homogeneities) counts.append(count.clusterCount);
  return counts;
}

// Examples: "profiles-nc3-nr8", "silhouette-nc3-nr8", "compare-nc3-nr8-nc4" and on the Members tab
// "members-nc3-nr8"; without a solution only the stem.
QString ResultsWindow::exportBaseName() const {
  const ReportPicture* picture = currentPicture();
  if (!picture) {
    return data_.solution
               ? QStringLiteral("members-") +
                     solutionName(data_.solution->clusterCount(), data_.solution->repetition)
               : QStringLiteral("members");
  }
  switch (picture->kind()) {
    case ReportPicture::Kind::Homogeneity: return QStringLiteral("homogeneity");
    case ReportPicture::Kind::Profiles:
    case ReportPicture::Kind::Cases: {
      const QString stem = picture->kind() == ReportPicture::Kind::Profiles
                               ? QStringLiteral("profiles")
                               : QStringLiteral("cases");
      if (!data_.solution) return stem;
      return stem + QLatin1Char('-') +
             solutionName(data_.solution->clusterCount(), data_.solution->repetition);
    }
    case ReportPicture::Kind::Silhouette: {
      if (!data_.silhouettes) return QStringLiteral("silhouette");
      return QStringLiteral("silhouette-") +
             solutionName(data_.silhouettes->clusterCount, data_.silhouettes->repetition);
    }
    case ReportPicture::Kind::Compare: {
      const int rows = compareRows_->currentIndex();
      const int columns = compareColumns_->currentIndex();
      // Both indices are checked before indexing knownSolutions, and only when a table is shown.
      if (!results_ || !data_.comparison || rows < 0 || columns < 0) {
        return QStringLiteral("compare");
      }
      const auto& known = results_->knownSolutions();
      const KnownSolution& first = known[static_cast<std::size_t>(rows)];
      const KnownSolution& second = known[static_cast<std::size_t>(columns)];
      return QStringLiteral("compare-%1-%2")
          .arg(solutionName(first.clusterCount, first.repetition),
               solutionName(second.clusterCount, second.repetition));
    }
  }
  return {};
}

bool ResultsWindow::exportMembers() {
  // Without memberships the message tells what to run when a solution is shown, else that there is
  // none.
  if (!data_.shownMemberships) {
    emit beepRequested();
    emit statusChanged(data_.solution ? kNoMembershipsAdvice
                                      : QStringLiteral("No solution to export."));
    return false;
  }
  const QString name = exportBaseName() + QStringLiteral(".csv");
  std::string failure;
  if (!folder_.replaceExactly(name.toStdString(),
                              membersFileText(*data_.shownMemberships, data_.caseNames),
                              &failure)) {
    emit beepRequested();
    emit statusChanged(
        QStringLiteral("Error writing %1: it %2.").arg(name, QString::fromStdString(failure)));
    return false;
  }
  emit statusChanged(QStringLiteral("Written: %1").arg(name));
  return true;
}

bool ResultsWindow::exportPicture() {
  const ReportPicture* picture = currentPicture();
  // On the Members tab the export writes the CSV of the shown solution instead.
  if (!picture) return exportMembers();
  if (picture->isEmpty()) {
    emit beepRequested();
    emit statusChanged(QStringLiteral("No picture to export."));
    return false;
  }
  // The picture as shown; one not laid out on the screen at its own size.
  const QSize size = picture->isVisible() ? picture->size() : picture->pictureSize();
  const QString base = exportBaseName();
  PictureFailure failed;
  if (!writePictureFiles(picture->picture(), picture->font(), size,
                         pngScaleChoice_->currentData().toDouble(),
                         QString::fromStdString(folder_.folder().string()), base, failed)) {
    emit beepRequested();
    emit statusChanged(QStringLiteral("Error writing %1: it %2.").arg(failed.file, failed.reason));
    return false;
  }
  const PictureFiles names = pictureFileNames(base);
  emit statusChanged(QStringLiteral("Written: %1, %2").arg(names.png, names.svg));
  return true;
}

// Example: "memberships-nc3-nr8.csv"; empty when no solution is shown.
QString ResultsWindow::membershipsFileName() const {
  if (!data_.solution) return {};
  return QStringLiteral("memberships-%1.csv")
      .arg(solutionName(data_.solution->clusterCount(), data_.solution->repetition));
}

bool ResultsWindow::saveMemberships() {
  const int index = solutionChoice_->currentIndex();
  // Looks the memberships up again from the current choice rather than trusting the button's
  // state, so a direct call with unknown memberships beeps and says why.
  const auto known =
      results_ && index >= 0 ? results_->knownOf(static_cast<std::size_t>(index)) : std::nullopt;
  if (!known) {
    emit beepRequested();
    emit statusChanged(data_.solution ? kNoMembershipsAdvice
                                      : QStringLiteral("No solution to save."));
    return false;
  }
  const CaseMemberships memberships = results_->memberships(*known);
  const QString name = membershipsFileName();
  std::string failure;
  if (!folder_.replace(name.toStdString(), membershipsFileText(memberships), &failure)) {
    emit beepRequested();
    emit statusChanged(
        QStringLiteral("Error writing %1: it %2.").arg(name, QString::fromStdString(failure)));
    return false;
  }
  emit statusChanged(
      QStringLiteral("Saved: %1 (%2 cases).").arg(name).arg(memberships.caseCount()));
  return true;
}

}  // namespace ludrak
