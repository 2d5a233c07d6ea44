// Drawing the bars of the cases picture with the ticks of its axis.
#include "gui/cases_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "gui/picture_painting.h"
#include "gui/results_data.h"

namespace ludrak {

using namespace painting;

namespace {

constexpr double kGap = 10;

}  // namespace

bool CasesPicture::isEmpty() const { return !data_.solution.has_value(); }

QString CasesPicture::title() const {
  return QStringLiteral("Cases per cluster: ") +
         (data_.solution ? solutionTitle(*data_.solution) : QString());
}

QString CasesPicture::barLabel(std::size_t k) const {
  const ReportedSolution& solution = *data_.solution;
  const auto& cases = solution.clusters[k].cases;
  if (!cases) return QStringLiteral("missing");
  int total = 0;
  for (const ReportedCluster& cluster : solution.clusters) {
    if (!cluster.cases) return QString::number(*cases);
    total += *cluster.cases;
  }
  if (total <= 0) return QString::number(*cases);
  return QStringLiteral("%1 (%2%)").arg(*cases).arg(std::lround(100.0 * *cases / total));
}

QSize CasesPicture::naturalSize(const QFont& font) const {
  const int clusters = data_.solution ? data_.solution->clusterCount() : 0;
  double slot = 50;
  for (int k = 0; k < clusters; ++k) {
    slot = std::max(slot, textWidth(font, barLabel(static_cast<std::size_t>(k))) + 12);
  }
  const double width = std::max(90 + slot * clusters, textWidth(boldOf(font), title()));
  return {std::max(480, static_cast<int>(std::ceil(width + 2 * kMargin))), 340};
}

Ticks CasesPicture::ticks() const {
  int most = 0;
  for (const ReportedCluster& cluster : data_.solution->clusters) {
    most = std::max(most, cluster.cases.value_or(0));
  }
  return ticksFor(0, std::max(1, most));
}

QRectF CasesPicture::plotOf(const QFont& font, const QRectF& area) const {
  const double line = lineHeight(font);
  const Ticks ticks = this->ticks();
  double left = 0;
  for (const double tick : ticks.values) {
    left = std::max(left, textWidth(font, tickText(tick, ticks.decimals)));
  }
  // Room above the bars for the tallest one's label.
  return QRectF(area.left() + left + kGap, area.top() + kTitleHeight + line * 2.6,
                area.width() - left - kGap - 4,
                area.height() - kTitleHeight - line * 2.6 - line * 2.8);
}

QString CasesPicture::toolTipAt(const QFont& font, const QRectF& area, QPointF point) const {
  if (!data_.solution || !data_.shownMemberships) return {};
  const QRectF plot = plotOf(font, innerOf(area));
  const int clusters = data_.solution->clusterCount();
  if (clusters < 1 || point.x() < plot.left() || point.x() >= plot.right() ||
      point.y() < plot.top() || point.y() > plot.bottom()) {
    return {};
  }
  const int k = static_cast<int>((point.x() - plot.left()) / (plot.width() / clusters));
  const auto members = casesOfClusters(*data_.shownMemberships);
  if (k >= static_cast<int>(members.size())) return {};
  const std::vector<int>& cases = members[static_cast<std::size_t>(k)];
  return QStringLiteral("cluster %1, %2 cases: %3")
      .arg(k + 1)
      .arg(cases.size())
      .arg(caseNameList(data_, cases));
}

void CasesPicture::drawContent(QPainter& painter, const QRectF& area) const {
  const ReportedSolution& solution = *data_.solution;
  const QFont font = painter.font();
  const double line = lineHeight(font);
  drawTitle(painter, area, title());
  painter.setPen(kInk);
  painter.drawText(QRectF(area.left(), area.top() + kTitleHeight, area.width(), line * 1.2),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("cases; the share of all clustered cases in brackets"));

  const Ticks ticks = this->ticks();
  const QRectF plot = plotOf(font, area);
  const double left = plot.left() - area.left() - kGap;
  const auto yOf = [&](double value) {
    return plot.bottom() - value / ticks.high() * plot.height();
  };
  for (const double tick : ticks.values) {
    const double y = yOf(tick);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), y - line / 2, left, line),
                     Qt::AlignRight | Qt::AlignVCenter, tickText(tick, ticks.decimals));
  }
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line),
                   Qt::AlignCenter, QStringLiteral("cluster"));

  const int clusters = solution.clusterCount();
  const double slot = plot.width() / std::max(1, clusters);
  const double barWidth = std::min(60.0, slot * 0.6);
  for (int k = 0; k < clusters; ++k) {
    const ReportedCluster& cluster = solution.clusters[static_cast<std::size_t>(k)];
    const double x = plot.left() + (k + 0.5) * slot;
    painter.setPen(kInk);
    painter.drawText(QRectF(x - slot / 2, plot.bottom() + 2, slot, line), Qt::AlignCenter,
                     QString::number(cluster.number));
    if (!cluster.cases) {
      const QRectF mark(x - barWidth / 2, plot.top(), barWidth, plot.height());
      drawMissing(painter, mark);
      painter.drawText(mark, Qt::AlignCenter, QStringLiteral("missing"));
      continue;
    }
    const double height = *cluster.cases / ticks.high() * plot.height();
    const QRectF bar(x - barWidth / 2, plot.bottom() - height, barWidth, height);
    painter.fillRect(bar, kBarColour);
    painter.drawText(QRectF(x - slot / 2, bar.top() - line - 2, slot, line), Qt::AlignCenter,
                     barLabel(static_cast<std::size_t>(k)));
  }
}

}  // namespace ludrak
