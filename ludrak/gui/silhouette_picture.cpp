// Laying out the silhouette picture: bars of one thickness for every case,
// each cluster's band at least a line high so that its figures fit beside
// it; then drawing each cluster as one outline, the part below 0 in red.
#include "gui/silhouette_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "gui/picture_painting.h"
#include "gui/results_data.h"

namespace ludrak {

using namespace painting;

namespace {

constexpr double kNaturalPlotWidth = 420;
constexpr double kNaturalBar = 3;  // a case's bar, where the cases are few
constexpr double kLeastPlotHeight = 160;
constexpr double kMostPlotHeight = 560;
constexpr double kClusterGap = 6;
constexpr double kGap = 10;

const std::array<QString, 4> kColumnCaptions = {QStringLiteral("cluster"), QStringLiteral("cases"),
                                                QStringLiteral("mean"), QStringLiteral("below 0")};

std::array<QString, 4> figuresOf(const ClusterSilhouettes& cluster) {
  return {QString::number(cluster.cluster), QString::number(cluster.widths.size()),
          QString::number(cluster.mean, 'f', 3), QString::number(cluster.belowZero)};
}

// The thickness of one case's bar such that the bands, each at least a line
// high, fill the height.
double barThickness(const std::vector<ClusterSilhouettes>& clusters, double height, double line) {
  std::size_t cases = 0;
  for (const auto& cluster : clusters) cases += cluster.widths.size();
  double bar = height / static_cast<double>(std::max<std::size_t>(1, cases));
  for (int pass = 0; pass < 4; ++pass) {
    double fixedHeight = 0;
    std::size_t freeCases = 0;
    for (const auto& cluster : clusters) {
      if (static_cast<double>(cluster.widths.size()) * bar < line) {
        fixedHeight += line;
      } else {
        freeCases += cluster.widths.size();
      }
    }
    if (freeCases == 0) break;
    bar = std::max(0.0, height - fixedHeight) / static_cast<double>(freeCases);
  }
  return bar;
}

}  // namespace

struct SilhouettePicture::Layout {
  Ticks ticks;
  QRectF plot;
  double bar = 0;
  std::vector<double> bandTops;  // of each cluster
  std::vector<double> bandHeights;
  std::array<double, 4> columnWidths{};
  double tableLeft = 0;
  double headingTop = 0;
  double axisTop = 0;
};

bool SilhouettePicture::isEmpty() const { return !data_.silhouettes.has_value(); }

QString SilhouettePicture::emptyText() const {
  return data_.noSilhouettes.isEmpty() ? Picture::emptyText() : data_.noSilhouettes;
}

QString SilhouettePicture::title() const {
  if (!data_.silhouettes) return QStringLiteral("Silhouette widths");
  const SilhouetteView& view = *data_.silhouettes;
  QString title = QStringLiteral("Silhouette widths: best of %1 clusters").arg(view.clusterCount);
  if (view.repetition) title += QStringLiteral(" (NR %1)").arg(*view.repetition);
  return title;
}

QString SilhouettePicture::subtitle() const {
  return QStringLiteral(
      "a bar per case, each cluster from its widest down; below 0: nearer to another cluster");
}

QString SilhouettePicture::summaryLine() const {
  const SilhouetteSummary& summary = data_.silhouettes->summary;
  return QStringLiteral("mean silhouette width %1 over %2 cases (dashed); %3 below 0")
      .arg(summary.mean, 0, 'f', 3)
      .arg(summary.cases)
      .arg(summary.belowZero);
}

SilhouettePicture::Layout SilhouettePicture::layout(const QFont& font, const QRectF& area) const {
  const SilhouetteSummary& summary = data_.silhouettes->summary;
  const double line = lineHeight(font);
  Layout layout;
  double lowest = 0;
  for (const auto& cluster : summary.clusters) lowest = std::min(lowest, cluster.widths.back());
  layout.ticks = ticksFor(lowest, 1.0);

  for (std::size_t c = 0; c < kColumnCaptions.size(); ++c) {
    layout.columnWidths[c] = textWidth(font, kColumnCaptions[c]) + kGap;
    for (const auto& cluster : summary.clusters) {
      layout.columnWidths[c] =
          std::max(layout.columnWidths[c], textWidth(font, figuresOf(cluster)[c]) + kGap);
    }
  }
  double tableWidth = 0;
  for (const double width : layout.columnWidths) tableWidth += width;

  layout.headingTop = area.top() + kTitleHeight + line * 1.2;
  const double plotTop = layout.headingTop + line * 1.2;
  const double plotLeft = area.left() + textWidth(font, QStringLiteral("-0.0")) / 2 + 2;
  const double gaps = kClusterGap * static_cast<double>(summary.clusters.size() - 1);
  double plotHeight = 0;
  double plotWidth = 0;
  if (area.width() <= 0) {
    plotWidth = kNaturalPlotWidth;
    plotHeight = std::clamp(kNaturalBar * static_cast<double>(summary.cases), kLeastPlotHeight,
                            kMostPlotHeight) +
                 gaps;
  } else {
    plotWidth = std::max(120.0, area.right() - plotLeft - kGap - tableWidth);
    plotHeight = std::max(kLeastPlotHeight, area.bottom() - plotTop - 3 * line - kGap);
  }
  // Every band a line high at least, so that its figures never overlap.
  plotHeight = std::max(plotHeight, line * static_cast<double>(summary.clusters.size()) + gaps);
  layout.plot = QRectF(plotLeft, plotTop, plotWidth, plotHeight);
  layout.tableLeft = layout.plot.right() + kGap;
  layout.axisTop = layout.plot.bottom() + 4;

  layout.bar = barThickness(summary.clusters, plotHeight - gaps, line);
  double top = plotTop;
  for (const auto& cluster : summary.clusters) {
    const double height = std::max(line, static_cast<double>(cluster.widths.size()) * layout.bar);
    layout.bandTops.push_back(top);
    layout.bandHeights.push_back(height);
    top += height + kClusterGap;
  }
  return layout;
}

QSize SilhouettePicture::naturalSize(const QFont& font) const {
  if (!data_.silhouettes) return {480, 320};
  const Layout natural = layout(font, QRectF());
  const double line = lineHeight(font);
  double tableWidth = 0;
  for (const double width : natural.columnWidths) tableWidth += width;
  const double width = std::max({natural.tableLeft + tableWidth, textWidth(boldOf(font), title()),
                                 textWidth(font, subtitle()), textWidth(font, summaryLine())});
  const double height = natural.plot.bottom() + 4 + 3 * line;
  return {static_cast<int>(std::ceil(width + 2 * kMargin)),
          static_cast<int>(std::ceil(height + 2 * kMargin))};
}

void SilhouettePicture::drawContent(QPainter& painter, const QRectF& area) const {
  const SilhouetteSummary& summary = data_.silhouettes->summary;
  const QFont font = painter.font();
  const double line = lineHeight(font);
  const Layout layout = this->layout(font, area);
  const QRectF& plot = layout.plot;
  const auto xOf = [&](double width) {
    return plot.left() +
           (width - layout.ticks.low()) / (layout.ticks.high() - layout.ticks.low()) * plot.width();
  };

  drawTitle(painter, area, title());
  painter.setPen(kNoteInk);
  painter.drawText(QRectF(area.left(), area.top() + kTitleHeight, area.width(), line * 1.2),
                   Qt::AlignLeft | Qt::AlignVCenter, subtitle());

  // Grid and ticks under the bars.
  for (const double tick : layout.ticks.values) {
    const double x = xOf(tick);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(kInk);
    painter.drawText(QRectF(x - 30, layout.axisTop, 60, line), Qt::AlignCenter,
                     tickText(tick, layout.ticks.decimals));
  }
  painter.drawText(QRectF(plot.left(), layout.axisTop + line, plot.width(), line), Qt::AlignCenter,
                   QStringLiteral("silhouette width"));

  // Each cluster one outline: down its bars' ends, back up along 0.
  const double zero = xOf(0);
  QPainterPath bars;
  for (std::size_t k = 0; k < summary.clusters.size(); ++k) {
    const auto& widths = summary.clusters[k].widths;
    const double top = layout.bandTops[k];
    bars.moveTo(zero, top);
    // Cases of equal width (of one pattern, often) make one step.
    for (std::size_t i = 0; i < widths.size();) {
      std::size_t end = i + 1;
      while (end < widths.size() && widths[end] == widths[i]) ++end;
      const double x = xOf(widths[i]);
      bars.lineTo(x, top + static_cast<double>(i) * layout.bar);
      bars.lineTo(x, top + static_cast<double>(end) * layout.bar);
      i = end;
    }
    bars.lineTo(zero, top + static_cast<double>(widths.size()) * layout.bar);
    bars.closeSubpath();
  }
  painter.setPen(Qt::NoPen);
  painter.save();
  painter.setClipRect(QRectF(zero, plot.top(), plot.right() - zero, plot.height()));
  painter.fillPath(bars, kBarColour);
  painter.setClipRect(QRectF(plot.left(), plot.top(), zero - plot.left(), plot.height()));
  painter.fillPath(bars, kChosenColour);
  painter.restore();
  painter.setPen(kInk);
  painter.drawLine(QPointF(zero, plot.top()), QPointF(zero, plot.bottom()));

  // The mean over all cases.
  QPen meanPen(kInk, 1, Qt::DashLine);
  painter.setPen(meanPen);
  painter.drawLine(QPointF(xOf(summary.mean), plot.top()),
                   QPointF(xOf(summary.mean), plot.bottom()));

  // Beside each band its figures, under their captions.
  double x = layout.tableLeft;
  for (std::size_t c = 0; c < kColumnCaptions.size(); ++c) {
    const QRectF heading(x, layout.headingTop, layout.columnWidths[c], line);
    painter.setPen(kNoteInk);
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, kColumnCaptions[c]);
    for (std::size_t k = 0; k < summary.clusters.size(); ++k) {
      const ClusterSilhouettes& cluster = summary.clusters[k];
      const double middle = layout.bandTops[k] + layout.bandHeights[k] / 2;
      painter.setPen(c == 3 && cluster.belowZero > 0 ? kChosenColour : kInk);
      painter.drawText(QRectF(x, middle - line / 2, layout.columnWidths[c], line),
                       Qt::AlignRight | Qt::AlignVCenter, figuresOf(cluster)[c]);
    }
    x += layout.columnWidths[c];
  }
  painter.setPen(kInk);
  painter.drawText(QRectF(area.left(), layout.axisTop + 2 * line, area.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter, summaryLine());
}

}  // namespace ludrak
