// Reading the results, choosing a solution and exporting the pictures.
#include "gui/results_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "file_layouts/file_names.h"
#include "params/tessam_parameters.h"

namespace ludrak {
namespace {

const std::string_view kReportName = file_layouts::kKorveldReportFile;

// A variable's label as tessam prints it, without the padding; its number
// when the line is blank or missing.
QStringList labelsOf(const std::optional<std::string>& tessamFile) {
  QStringList labels;
  if (!tessamFile) return labels;
  for (const std::string& line : tessamLabelLines(*tessamFile)) {
    QString label = QString::fromLatin1(printedLabel(line)).trimmed();
    labels.append(label.isEmpty() ? QString::number(labels.size() + 1) : label);
  }
  return labels;
}

// The solution the pictures start with: the lowest homogeneity reported,
// the first of equal ones, as the membership file keeps it.
int bestSolution(const std::vector<ReportedSolution>& solutions) {
  int best = static_cast<int>(solutions.size()) - 1;
  for (int i = 0; i < static_cast<int>(solutions.size()); ++i) {
    const auto& value = solutions[static_cast<std::size_t>(i)].homogeneity;
    const auto& bestValue = solutions[static_cast<std::size_t>(best)].homogeneity;
    if (value && (!bestValue || *value < *bestValue || (*value == *bestValue && i < best)))
      best = i;
  }
  return best;
}

}  // namespace

ResultsWindow::ResultsWindow(ParameterFolder folder, QWidget* parent)
    : QWidget(parent), folder_(std::move(folder)) {
  setObjectName(QStringLiteral("Results"));
  setWindowTitle(QStringLiteral("Results"));

  auto* column = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  auto* choiceLabel = new QLabel(QStringLiteral("&Solution:"), this);
  solutionChoice_ = new QComboBox(this);
  solutionChoice_->setObjectName(QStringLiteral("SolutionChoice"));
  solutionChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  choiceLabel->setBuddy(solutionChoice_);
  refreshButton_ = new QPushButton(QStringLiteral("Re&fresh"), this);
  refreshButton_->setObjectName(QStringLiteral("RefreshButton"));
  exportButton_ = new QPushButton(QStringLiteral("&Export PNG and SVG"), this);
  exportButton_->setObjectName(QStringLiteral("ExportButton"));
  controls->addWidget(choiceLabel);
  controls->addWidget(solutionChoice_);
  controls->addStretch(1);
  controls->addWidget(refreshButton_);
  controls->addWidget(exportButton_);
  column->addLayout(controls);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("Pictures"));
  const std::array<std::pair<ReportPicture::Kind, QString>, 3> kinds = {{
      {ReportPicture::Kind::Homogeneity, QStringLiteral("Homogeneity")},
      {ReportPicture::Kind::Profiles, QStringLiteral("Profiles")},
      {ReportPicture::Kind::Cases, QStringLiteral("Cases")},
  }};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    pictures_[i] = new ReportPicture(kinds[i].first, data_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(pictures_[i]);
    scroll->setWidgetResizable(true);
    tabs_->addTab(scroll, kinds[i].second);
  }
  column->addWidget(tabs_, 1);

  connect(solutionChoice_, &QComboBox::currentIndexChanged, this, &ResultsWindow::chooseSolution);
  connect(refreshButton_, &QPushButton::clicked, this, [this] { refresh(); });
  connect(exportButton_, &QPushButton::clicked, this, [this] { exportPicture(); });
}

void ResultsWindow::clear() {
  report_.reset();
  data_ = ResultsData{};
  const QSignalBlocker blocker(solutionChoice_);
  solutionChoice_->clear();
  redraw();
}

void ResultsWindow::redraw() {
  for (ReportPicture* picture : pictures_) picture->dataChanged();
  exportButton_->setEnabled(!data_.curve.empty());
}

bool ResultsWindow::refresh() {
  const auto fail = [this](const QString& reason) {
    clear();
    emit beepRequested();
    emit statusChanged(reason);
    return false;
  };
  const auto text = folder_.read(kReportName);
  if (!text) return fail(QStringLiteral("korveld.out cannot be read."));
  ReportReading reading = readClusteringReport(*text);
  if (!reading.report) {
    return fail(QStringLiteral("korveld.out %1.").arg(QString::fromStdString(reading.error)));
  }
  if (reading.report->homogeneities.empty()) {
    return fail(QStringLiteral("korveld.out holds no homogeneity table."));
  }

  report_ = std::move(reading.report);
  data_.curve = report_->lowestHomogeneities();
  data_.variableLabels = labelsOf(folder_.read(kTessamFileName));
  {
    const QSignalBlocker blocker(solutionChoice_);
    solutionChoice_->clear();
    for (const ReportedSolution& solution : report_->solutions) {
      solutionChoice_->addItem(solutionTitle(solution));
    }
  }
  const int best = bestSolution(report_->solutions);
  solutionChoice_->setCurrentIndex(best);
  chooseSolution(best);
  emit statusChanged(QStringLiteral("korveld.out read: %1 cluster counts, %2 reported solutions.")
                         .arg(data_.curve.size())
                         .arg(report_->solutions.size()));
  return true;
}

void ResultsWindow::chooseSolution(int index) {
  if (report_ && index >= 0 && index < static_cast<int>(report_->solutions.size())) {
    data_.solution = report_->solutions[static_cast<std::size_t>(index)];
  } else {
    data_.solution.reset();
  }
  redraw();
}

QList<int> ResultsWindow::clusterCounts() const {
  QList<int> counts;
  for (const LowestHomogeneity& point : data_.curve) counts.append(point.clusterCount);
  return counts;
}

QString ResultsWindow::exportBaseName() const {
  const ReportPicture* picture = pictures_[static_cast<std::size_t>(tabs_->currentIndex())];
  if (picture->kind() == ReportPicture::Kind::Homogeneity) return QStringLiteral("homogeneity");
  const QString stem = picture->kind() == ReportPicture::Kind::Profiles ? QStringLiteral("profiles")
                                                                        : QStringLiteral("cases");
  if (!data_.solution) return stem;
  QString name = QStringLiteral("%1-nc%2").arg(stem).arg(data_.solution->clusterCount());
  if (data_.solution->repetition) name += QStringLiteral("-nr%1").arg(*data_.solution->repetition);
  return name;
}

bool ResultsWindow::exportPicture() {
  const ReportPicture* picture = pictures_[static_cast<std::size_t>(tabs_->currentIndex())];
  const QString base = exportBaseName();
  if (picture->isEmpty()) {
    emit beepRequested();
    emit statusChanged(QStringLiteral("No picture to export."));
    return false;
  }
  const QString folder = QString::fromStdString(folder_.folder().string());
  const QString png = base + QStringLiteral(".png");
  const QString svg = base + QStringLiteral(".svg");
  const QSize size = picture->pictureSize();
  const QRectF area(QPointF(0, 0), size);

  // Each file is written beside its name and renamed on success, so a failed
  // export leaves any earlier picture of that name whole.
  bool ok = true;
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(picture->font());
    picture->draw(painter, area);
    painter.end();
    QSaveFile file(folder + QLatin1Char('/') + png);
    ok = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
  }
  if (ok) {
    QSaveFile file(folder + QLatin1Char('/') + svg);
    if (file.open(QIODevice::WriteOnly)) {
      QSvgGenerator generator;
      generator.setOutputDevice(&file);
      generator.setSize(size);
      generator.setViewBox(area);
      generator.setTitle(tabs_->tabText(tabs_->currentIndex()));
      QPainter painter;
      ok = painter.begin(&generator);
      if (ok) {
        painter.setFont(picture->font());
        picture->draw(painter, area);
        ok = painter.end();
      }
      ok = ok && file.commit();
    } else {
      ok = false;
    }
  }
  if (!ok) {
    emit beepRequested();
    emit statusChanged(QStringLiteral("Error writing %1.png or %1.svg.").arg(base));
    return false;
  }
  emit statusChanged(QStringLiteral("Written: %1, %2").arg(png, svg));
  return true;
}

}  // namespace ludrak
