// Drawing the results with QPainter: axes, points, cells and bars laid out
// in the area given, with the texts measured in the painter's font.
#include "gui/report_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ludrak {
namespace {

const QColor kInk(40, 40, 40);
const QColor kGrid(215, 215, 215);
const QColor kLowColour(255, 255, 255);
const QColor kHighColour(33, 102, 172);
const QColor kChosenColour(200, 40, 40);
const QColor kBarColour(90, 140, 190);
const QBrush kMissingBrush(QColor(150, 150, 150), Qt::BDiagPattern);

constexpr double kMargin = 12;
constexpr double kCellHeight = 18;
constexpr double kHeadingHeight = 16;  // the cluster headings of the heat map
constexpr double kTitleGap = 24;
constexpr double kMinimumReadableRow = 11;
constexpr double kLegendWidth = 80;

QColor shade(int percentage) {
  const double t = std::clamp(percentage, 0, 100) / 100.0;
  return QColor::fromRgbF(kLowColour.redF() + t * (kHighColour.redF() - kLowColour.redF()),
                          kLowColour.greenF() + t * (kHighColour.greenF() - kLowColour.greenF()),
                          kLowColour.blueF() + t * (kHighColour.blueF() - kLowColour.blueF()));
}

// Axis ticks at 1, 2 or 5 times a power of ten, about five of them.
double tickStep(double span) {
  if (span <= 0) return 1;
  const double rough = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

void drawTitle(QPainter& painter, const QRectF& area, const QString& title) {
  QFont bold = painter.font();
  bold.setBold(true);
  painter.save();
  painter.setFont(bold);
  painter.setPen(kInk);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), kTitleGap),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.restore();
}

void drawMissing(QPainter& painter, const QRectF& cell) {
  painter.fillRect(cell, Qt::white);
  painter.fillRect(cell, kMissingBrush);
}

// The variables of a solution: those of its non-empty clusters.
std::size_t variableCount(const ReportedSolution& solution) {
  std::size_t variables = 0;
  for (const ReportedCluster& cluster : solution.clusters) {
    variables = std::max(variables, cluster.percentages.size());
  }
  return variables;
}

QString variableLabel(const QStringList& labels, std::size_t index) {
  const auto i = static_cast<qsizetype>(index);
  return i < labels.size() ? labels[i] : QString::number(index + 1);
}

}  // namespace

QString solutionTitle(const ReportedSolution& solution) {
  QString title = QStringLiteral("%1 clusters").arg(solution.clusterCount());
  if (solution.repetition) title += QStringLiteral(", NR %1").arg(*solution.repetition);
  title += solution.homogeneity
               ? QStringLiteral(", homogeneity %1").arg(*solution.homogeneity, 0, 'f', 3)
               : QStringLiteral(", homogeneity missing");
  return title;
}

ReportPicture::ReportPicture(Kind kind, const ResultsData& data, QWidget* parent)
    : QWidget(parent), kind_(kind), data_(data) {
  setAutoFillBackground(false);
  dataChanged();
}

bool ReportPicture::isEmpty() const {
  return kind_ == Kind::Homogeneity ? data_.curve.empty() : !data_.solution.has_value();
}

QString ReportPicture::title() const {
  switch (kind_) {
    case Kind::Homogeneity: return QStringLiteral("Lowest homogeneity per number of clusters");
    case Kind::Profiles:
      return QStringLiteral("Code 1 (%) per variable and cluster: ") +
             (data_.solution ? solutionTitle(*data_.solution) : QString());
    case Kind::Cases:
      return QStringLiteral("Cases per cluster: ") +
             (data_.solution ? solutionTitle(*data_.solution) : QString());
  }
  return {};
}

QSize ReportPicture::pictureSize() const {
  // Wide enough for the title in the bold font it is drawn in.
  QFont bold = font();
  bold.setBold(true);
  const int titleWidth =
      static_cast<int>(std::ceil(QFontMetricsF(bold).horizontalAdvance(title()) + 2 * kMargin));
  const QSize size = layoutSize();
  return {std::max(size.width(), titleWidth), size.height()};
}

QSize ReportPicture::layoutSize() const {
  const QFontMetricsF metrics(font());
  switch (kind_) {
    case Kind::Homogeneity:
      return {std::max(480, 90 + 60 * static_cast<int>(data_.curve.size())), 320};
    case Kind::Profiles: {
      if (!data_.solution) return {480, 320};
      double labelWidth = 0;
      const std::size_t variables = variableCount(*data_.solution);
      for (std::size_t j = 0; j < variables; ++j) {
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(variableLabel(data_.variableLabels, j)));
      }
      const int width = static_cast<int>(2 * kMargin + labelWidth + 10 +
                                         46.0 * data_.solution->clusterCount() + kLegendWidth);
      const int height = static_cast<int>(2 * kMargin + kTitleGap + 2 * kHeadingHeight +
                                          kCellHeight * static_cast<double>(variables) + 20);
      return {std::max(480, width), std::max(240, height)};
    }
    case Kind::Cases:
      return {std::max(480, 90 + 50 * (data_.solution ? data_.solution->clusterCount() : 0)), 320};
  }
  return {480, 320};
}

QSize ReportPicture::screenSize() const {
  if (kind_ != Kind::Profiles || !data_.solution) return {320, 200};
  const std::size_t variables = variableCount(*data_.solution);
  // Rows just high enough for their numbers.
  const int height = static_cast<int>(2 * kMargin + kTitleGap + 2 * kHeadingHeight +
                                      kMinimumReadableRow * static_cast<double>(variables));
  return {std::min(pictureSize().width(), 560), std::max(200, height)};
}

void ReportPicture::dataChanged() {
  setMinimumSize(screenSize());
  updateGeometry();
  update();
}

void ReportPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, QRectF(rect()));
}

void ReportPicture::draw(QPainter& painter, const QRectF& area) const {
  painter.fillRect(area, Qt::white);
  if (isEmpty()) {
    painter.setPen(Qt::gray);
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("No results to show."));
    return;
  }
  const QRectF inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  switch (kind_) {
    case Kind::Homogeneity: drawCurve(painter, inner); break;
    case Kind::Profiles: drawProfiles(painter, inner); break;
    case Kind::Cases: drawCases(painter, inner); break;
  }
}

void ReportPicture::drawCurve(QPainter& painter, const QRectF& area) const {
  drawTitle(painter, area, title());
  const QFontMetricsF metrics(painter.font());
  // Room above the plot for the value of the highest point.
  const QRectF plot = area.adjusted(60, kTitleGap + 24, -10, -2.5 * metrics.height());

  double low = 0, high = 1;
  bool any = false;
  for (const LowestHomogeneity& point : data_.curve) {
    if (!point.homogeneity) continue;
    low = any ? std::min(low, *point.homogeneity) : *point.homogeneity;
    high = any ? std::max(high, *point.homogeneity) : *point.homogeneity;
    any = true;
  }
  const double step = tickStep(high - low > 0 ? high - low : std::max(1.0, std::fabs(high)));
  low = std::floor(low / step) * step;
  high = std::ceil(high / step) * step;
  if (high <= low) high = low + step;
  const auto yOf = [&](double value) {
    return plot.bottom() - (value - low) / (high - low) * plot.height();
  };
  const std::size_t count = data_.curve.size();
  const auto xOf = [&](std::size_t index) {
    return count == 1 ? plot.center().x()
                      : plot.left() + 20 + index * (plot.width() - 40) / (count - 1);
  };

  // Grid and the homogeneity axis.
  painter.setPen(kInk);
  for (double tick = low; tick <= high + step / 2; tick += step) {
    const double y = yOf(tick);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), y - 10, 55, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(tick, 'g', 6));
  }
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(
      QRectF(plot.left(), plot.bottom() + metrics.height() * 1.2, plot.width(), metrics.height()),
      Qt::AlignCenter, QStringLiteral("number of clusters"));

  // The curve through the values that were printed; a missing one breaks it.
  QPainterPath path;
  bool drawing = false;
  for (std::size_t i = 0; i < count; ++i) {
    const LowestHomogeneity& point = data_.curve[i];
    const double x = xOf(i);
    painter.setPen(kInk);
    painter.drawText(QRectF(x - 25, plot.bottom() + 2, 50, metrics.height()), Qt::AlignCenter,
                     QString::number(point.clusterCount));
    if (!point.homogeneity) {
      drawing = false;
      continue;
    }
    const QPointF at(x, yOf(*point.homogeneity));
    drawing ? path.lineTo(at) : path.moveTo(at);
    drawing = true;
  }
  painter.setPen(QPen(kHighColour, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  for (std::size_t i = 0; i < count; ++i) {
    const LowestHomogeneity& point = data_.curve[i];
    const double x = xOf(i);
    if (!point.homogeneity) {
      const QRectF mark(x - 6, plot.bottom() - 14, 12, 12);
      painter.setPen(kInk);
      drawMissing(painter, mark);
      painter.drawRect(mark);
      painter.drawText(QRectF(x - 30, plot.bottom() - 32, 60, 16), Qt::AlignCenter,
                       QStringLiteral("missing"));
      continue;
    }
    const QPointF at(x, yOf(*point.homogeneity));
    const bool chosen = data_.solution && data_.solution->clusterCount() == point.clusterCount;
    painter.setPen(QPen(chosen ? kChosenColour : kHighColour, 1.5));
    painter.setBrush(chosen ? kChosenColour : Qt::white);
    painter.drawEllipse(at, 4.5, 4.5);
    painter.setPen(kInk);
    painter.drawText(QRectF(at.x() - 40, at.y() - 22, 80, 16), Qt::AlignCenter,
                     QString::number(*point.homogeneity, 'f', 3));
  }
  painter.setBrush(Qt::NoBrush);
}

void ReportPicture::drawProfiles(QPainter& painter, const QRectF& area) const {
  const ReportedSolution& solution = *data_.solution;
  drawTitle(painter, area, title());
  const QFontMetricsF metrics(painter.font());
  const std::size_t variables = variableCount(solution);
  double labelWidth = 0;
  for (std::size_t j = 0; j < variables; ++j) {
    labelWidth =
        std::max(labelWidth, metrics.horizontalAdvance(variableLabel(data_.variableLabels, j)));
  }
  const int clusters = solution.clusterCount();
  const double cellWidth = std::clamp(
      (area.width() - labelWidth - 10 - kLegendWidth) / std::max(1, clusters), 14.0, 90.0);
  const double rowHeight = std::clamp(
      (area.height() - kTitleGap - 2 * kHeadingHeight) / std::max<std::size_t>(1, variables), 6.0,
      kCellHeight);
  const double left = area.left() + labelWidth + 10;
  const double top = area.top() + kTitleGap + 2 * kHeadingHeight;

  // Cluster headings: the number and its cases.
  painter.setPen(kInk);
  for (int k = 0; k < clusters; ++k) {
    const ReportedCluster& cluster = solution.clusters[static_cast<std::size_t>(k)];
    const QRectF head(left + k * cellWidth, top - 2 * kHeadingHeight, cellWidth, kHeadingHeight);
    painter.drawText(head, Qt::AlignCenter, QString::number(cluster.number));
    painter.drawText(
        head.translated(0, kHeadingHeight), Qt::AlignCenter,
        cluster.cases ? QStringLiteral("n=%1").arg(*cluster.cases) : QStringLiteral("n=?"));
  }

  // Labels and numbers in a font that fits the rows, never larger than the
  // picture's own.
  QFont small = painter.font();
  const double fitting = std::max(7.0, rowHeight * 0.72);
  if (QFontMetricsF(small).height() > rowHeight) small.setPixelSize(static_cast<int>(fitting));
  for (std::size_t j = 0; j < variables; ++j) {
    const double y = top + j * rowHeight;
    painter.setPen(kInk);
    painter.save();
    painter.setFont(small);
    painter.drawText(QRectF(area.left(), y, labelWidth, rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, variableLabel(data_.variableLabels, j));
    painter.restore();
    for (int k = 0; k < clusters; ++k) {
      const ReportedCluster& cluster = solution.clusters[static_cast<std::size_t>(k)];
      const QRectF cell(left + k * cellWidth, y, cellWidth, rowHeight);
      const auto value = j < cluster.percentages.size() ? cluster.percentages[j] : std::nullopt;
      if (!value) {
        drawMissing(painter, cell);
        continue;
      }
      painter.fillRect(cell, shade(*value));
      if (rowHeight >= kMinimumReadableRow && cellWidth >= 26) {
        painter.save();
        painter.setFont(small);
        painter.setPen(*value > 55 ? Qt::white : kInk);
        painter.drawText(cell, Qt::AlignCenter, QString::number(*value));
        painter.restore();
      }
    }
  }
  painter.setPen(kGrid);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(left, top, clusters * cellWidth, variables * rowHeight));

  // Legend: 0 to 100 percent, and the missing mark.
  const double legendLeft = left + clusters * cellWidth + 16;
  const double legendHeight = std::min(120.0, variables * rowHeight);
  QLinearGradient gradient(0, top + legendHeight, 0, top);
  gradient.setColorAt(0, kLowColour);
  gradient.setColorAt(1, kHighColour);
  const QRectF bar(legendLeft, top, 12, legendHeight);
  painter.fillRect(bar, gradient);
  painter.setPen(kInk);
  painter.drawRect(bar);
  painter.drawText(QRectF(legendLeft + 15, top - 8, 40, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("100%"));
  painter.drawText(QRectF(legendLeft + 15, top + legendHeight - 8, 40, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0%"));
  const QRectF missing(legendLeft, top + legendHeight + 10, 12, 12);
  drawMissing(painter, missing);
  painter.setPen(kInk);
  painter.drawRect(missing);
  painter.drawText(QRectF(legendLeft + 15, missing.top() - 2, 50, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("missing"));
}

void ReportPicture::drawCases(QPainter& painter, const QRectF& area) const {
  const ReportedSolution& solution = *data_.solution;
  drawTitle(painter, area, title());
  const QFontMetricsF metrics(painter.font());
  const QRectF plot = area.adjusted(60, kTitleGap + 20, -10, -2.5 * metrics.height());
  int most = 0;
  for (const ReportedCluster& cluster : solution.clusters)
    most = std::max(most, cluster.cases.value_or(0));
  const double step = tickStep(std::max(1, most));
  const double top = std::max(step, std::ceil(most / step) * step);

  painter.setPen(kInk);
  for (double tick = 0; tick <= top + step / 2; tick += step) {
    const double y = plot.bottom() - tick / top * plot.height();
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), y - 10, 55, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(tick, 'g', 7));
  }
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(
      QRectF(plot.left(), plot.bottom() + metrics.height() * 1.2, plot.width(), metrics.height()),
      Qt::AlignCenter, QStringLiteral("cluster"));

  const int clusters = solution.clusterCount();
  const double slot = plot.width() / std::max(1, clusters);
  const double barWidth = std::min(60.0, slot * 0.6);
  for (int k = 0; k < clusters; ++k) {
    const ReportedCluster& cluster = solution.clusters[static_cast<std::size_t>(k)];
    const double x = plot.left() + (k + 0.5) * slot;
    painter.setPen(kInk);
    painter.drawText(QRectF(x - slot / 2, plot.bottom() + 2, slot, metrics.height()),
                     Qt::AlignCenter, QString::number(cluster.number));
    if (!cluster.cases) {
      const QRectF mark(x - barWidth / 2, plot.top(), barWidth, plot.height());
      drawMissing(painter, mark);
      painter.drawText(mark, Qt::AlignCenter, QStringLiteral("missing"));
      continue;
    }
    const double height = *cluster.cases / top * plot.height();
    const QRectF bar(x - barWidth / 2, plot.bottom() - height, barWidth, height);
    painter.fillRect(bar, kBarColour);
    painter.drawText(QRectF(x - slot / 2, bar.top() - metrics.height() - 2, slot, metrics.height()),
                     Qt::AlignCenter, QString::number(*cluster.cases));
  }
}

}  // namespace ludrak
