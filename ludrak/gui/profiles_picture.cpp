// Laying out the heat map from its labels and headings, in panels side by
// side where the items are many, then drawing each panel's headings, cells
// and the spread of each item when ordered by it, the legend and the items
// left out; the same layout finds the cell under the mouse.
#include "gui/profiles_picture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "gui/picture_painting.h"
#include "gui/results_data.h"
#include "params/panel_arrangement.h"

namespace ludrak {

using namespace painting;

namespace {

constexpr double kNaturalRow = 18;
constexpr double kLeastReadableRow = 11;
constexpr double kLegendWidth = 80;
constexpr double kGap = 10;
constexpr double kPanelGap = 24;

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

// The cases of all clusters, for each cluster's share; empty when a
// cluster's were printed as asterisks.
std::optional<int> allCases(const ReportedSolution& solution) {
  int total = 0;
  for (const ReportedCluster& cluster : solution.clusters) {
    if (!cluster.cases) return std::nullopt;
    total += *cluster.cases;
  }
  return total;
}

// The three lines of a cluster's heading: its number, cases and share.
std::array<QString, 3> headingOf(const ReportedSolution& solution, std::size_t k) {
  const ReportedCluster& cluster = solution.clusters[k];
  const auto total = allCases(solution);
  QString share = QStringLiteral("?");
  if (cluster.cases && total && *total > 0) {
    share = QStringLiteral("%1%").arg(std::lround(100.0 * *cluster.cases / *total));
  }
  return {QString::number(cluster.number),
          cluster.cases ? QStringLiteral("n=%1").arg(*cluster.cases) : QStringLiteral("n=?"),
          share};
}

}  // namespace

struct ProfilesPicture::Layout {
  double labelWidth = 0;
  double areaLeft = 0;
  double top = 0;  // of the first row of cells
  double headingHeight = 0;
  double cellWidth = 0;
  double rowHeight = 0;
  double spreadWidth = 0;  // 0 unless ordered by separation
  int clusters = 1;
  PanelArrangement arrangement;
  std::vector<std::size_t> items;  // those shown, panel by panel, from the top
  std::vector<std::size_t> leftOut;
  QFont cellFont;

  double panelWidth() const {
    return labelWidth + kGap + cellWidth * static_cast<double>(clusters) + spreadWidth;
  }
  double panelLeft(std::size_t panel) const {
    return areaLeft + static_cast<double>(panel) * (panelWidth() + kPanelGap);
  }
  // Of the first column of cells of a panel.
  double cellsLeft(std::size_t panel) const { return panelLeft(panel) + labelWidth + kGap; }
  double legendLeft() const { return panelLeft(arrangement.panels - 1) + panelWidth() + 16; }
  // The panel and row of the i-th item shown.
  std::size_t panelOf(std::size_t i) const {
    return i / std::max<std::size_t>(1, arrangement.rowsPerPanel);
  }
  std::size_t rowOf(std::size_t i) const {
    return i % std::max<std::size_t>(1, arrangement.rowsPerPanel);
  }
};

bool ProfilesPicture::isEmpty() const { return !data_.solution.has_value(); }

QString ProfilesPicture::title() const {
  return QStringLiteral("Code 1 (%) per item and cluster: ") +
         (data_.solution ? solutionTitle(*data_.solution) : QString());
}

QString ProfilesPicture::subtitle(const Layout& layout) const {
  if (!layout.leftOut.empty()) {
    return QStringLiteral(
               "the %1 items that separate the clusters most: the spread of their percentages "
               "(highest minus lowest), largest first")
        .arg(layout.items.size());
  }
  return data_.itemOrder == ItemOrder::Separation
             ? QStringLiteral(
                   "items by separation: the spread of their percentages (highest "
                   "minus lowest), largest first")
             : QStringLiteral(
                   "items in file order; n: cases of the cluster, %: its share of "
                   "all clustered cases");
}

std::vector<std::size_t> ProfilesPicture::itemRows() const {
  if (!data_.solution) return {};
  return itemsInOrder(*data_.solution, variableCount(*data_.solution), data_.itemOrder);
}

// The item rows are set in panels by their natural sizes, whatever the area:
// the screen and the files then show the same panels.
ProfilesPicture::Layout ProfilesPicture::layout(const QFont& font, const QRectF& area) const {
  const ReportedSolution& solution = *data_.solution;
  const std::size_t variables = variableCount(solution);
  const double line = lineHeight(font);
  Layout layout;
  layout.areaLeft = area.left();
  for (std::size_t j = 0; j < variables; ++j) {
    layout.labelWidth =
        std::max(layout.labelWidth, textWidth(font, variableLabel(data_.variableLabels, j)));
  }
  layout.headingHeight = line;
  if (data_.itemOrder == ItemOrder::Separation) {
    layout.spreadWidth = textWidth(font, QStringLiteral("spread")) + 12;
  }
  double naturalCell = 46;
  for (std::size_t k = 0; k < solution.clusters.size(); ++k) {
    for (const QString& text : headingOf(solution, k)) {
      naturalCell = std::max(naturalCell, textWidth(font, text) + 8);
    }
  }
  layout.clusters = std::max(1, solution.clusterCount());
  const double aboveRows = kTitleHeight + line * 1.6 + 3 * layout.headingHeight;

  layout.cellWidth = naturalCell;
  const PanelMeasures measures{layout.panelWidth(), kPanelGap,
                               kLegendWidth,        textWidth(boldOf(font), title()),
                               aboveRows + 4,       kNaturalRow};
  layout.arrangement = arrangePanels(variables, measures);
  layout.items = itemRows();
  if (layout.arrangement.shownRows < variables) {
    // The most separating items first, the rest named under the panels.
    layout.items = itemsInOrder(solution, variables, ItemOrder::Separation);
    layout.leftOut.assign(
        layout.items.begin() + static_cast<std::ptrdiff_t>(layout.arrangement.shownRows),
        layout.items.end());
    layout.items.resize(layout.arrangement.shownRows);
  }
  layout.top = area.top() + aboveRows;

  const auto panels = static_cast<double>(layout.arrangement.panels);
  const auto rows = static_cast<double>(std::max<std::size_t>(1, layout.arrangement.rowsPerPanel));
  if (area.width() <= 0) {
    layout.rowHeight = kNaturalRow;
  } else {
    const double besideCells =
        panels * (layout.labelWidth + kGap + layout.spreadWidth) + (panels - 1) * kPanelGap;
    const double room = area.right() - area.left() - besideCells - kLegendWidth;
    layout.cellWidth =
        std::clamp(room / (panels * layout.clusters), 26.0, std::max(naturalCell, 90.0));
    const double noteHeight = layout.leftOut.empty() ? 0 : line * 1.4;
    layout.rowHeight =
        std::clamp((area.bottom() - layout.top - 4 - noteHeight) / rows, 6.0, kNaturalRow);
  }
  // Labels and numbers in a font that fits the rows, never larger than the
  // picture's own.
  layout.cellFont = font;
  if (QFontMetricsF(font).height() > layout.rowHeight) {
    layout.cellFont.setPixelSize(static_cast<int>(std::max(7.0, layout.rowHeight * 0.72)));
  }
  return layout;
}

QString ProfilesPicture::leftOutLine(const Layout& layout) const {
  if (layout.leftOut.empty()) return {};
  QStringList labels;
  for (const std::size_t j : layout.leftOut) labels.append(variableLabel(data_.variableLabels, j));
  return QStringLiteral("%1 of %2 items left out, those that separate the clusters least: %3")
      .arg(layout.leftOut.size())
      .arg(layout.leftOut.size() + layout.items.size())
      .arg(labels.join(QStringLiteral(", ")));
}

QSize ProfilesPicture::naturalSize(const QFont& font) const {
  if (!data_.solution) return {480, 320};
  const Layout natural = layout(font, QRectF());
  // The legend's 16 before it stand within its width.
  const double width = natural.legendLeft() - 16 + kLegendWidth;
  double height =
      natural.top + kNaturalRow * static_cast<double>(natural.arrangement.rowsPerPanel) + 4;
  if (!natural.leftOut.empty()) height += lineHeight(font) * 1.4;
  const double titled =
      std::max({width, textWidth(boldOf(font), title()), textWidth(font, subtitle(natural))});
  return {std::max(480, static_cast<int>(std::ceil(titled + 2 * kMargin))),
          std::max(240, static_cast<int>(std::ceil(height + 2 * kMargin)))};
}

QSize ProfilesPicture::leastSize(const QFont& font) const {
  if (!data_.solution) return {320, 200};
  const Layout natural = layout(font, QRectF());
  // Rows just high enough for their numbers, cells just wide enough.
  double height =
      natural.top + kLeastReadableRow * static_cast<double>(natural.arrangement.rowsPerPanel);
  if (!natural.leftOut.empty()) height += lineHeight(font) * 1.4;
  const auto panels = static_cast<double>(natural.arrangement.panels);
  const double cells =
      panels * (natural.labelWidth + kGap + natural.spreadWidth + 26.0 * natural.clusters) +
      (panels - 1) * kPanelGap + kLegendWidth + 2 * kMargin;
  return {std::min(naturalSize(font).width(), std::max(560, static_cast<int>(std::ceil(cells)))),
          std::max(200, static_cast<int>(std::ceil(height + 2 * kMargin)))};
}

void ProfilesPicture::drawContent(QPainter& painter, const QRectF& area) const {
  const ReportedSolution& solution = *data_.solution;
  const QFont font = painter.font();
  const Layout layout = this->layout(font, area);
  const auto clusters = static_cast<std::size_t>(solution.clusterCount());
  const double line = lineHeight(font);

  drawTitle(painter, area, title());
  painter.setPen(kNoteInk);
  painter.drawText(QRectF(area.left(), area.top() + kTitleHeight, area.width(), line * 1.2),
                   Qt::AlignLeft | Qt::AlignVCenter, subtitle(layout));

  // Each panel's cluster headings: the number, its cases and their share.
  const std::size_t panels = layout.items.empty() ? 1 : layout.panelOf(layout.items.size() - 1) + 1;
  for (std::size_t panel = 0; panel < panels; ++panel) {
    for (std::size_t k = 0; k < clusters; ++k) {
      const auto heading = headingOf(solution, k);
      for (std::size_t l = 0; l < heading.size(); ++l) {
        const QRectF box(layout.cellsLeft(panel) + static_cast<double>(k) * layout.cellWidth,
                         layout.top - static_cast<double>(3 - l) * layout.headingHeight,
                         layout.cellWidth, layout.headingHeight);
        painter.setPen(l == 0 ? kInk : kNoteInk);
        painter.drawText(box, Qt::AlignCenter, heading[l]);
      }
    }
    if (layout.spreadWidth > 0) {
      painter.setPen(kNoteInk);
      painter.drawText(
          QRectF(layout.cellsLeft(panel) + static_cast<double>(clusters) * layout.cellWidth,
                 layout.top - layout.headingHeight, layout.spreadWidth, layout.headingHeight),
          Qt::AlignCenter, QStringLiteral("spread"));
    }
  }

  const bool numbersFit = layout.rowHeight >= kLeastReadableRow && layout.cellWidth >= 26;
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const std::size_t j = layout.items[i];
    const std::size_t panel = layout.panelOf(i);
    const double left = layout.cellsLeft(panel);
    const double y = layout.top + static_cast<double>(layout.rowOf(i)) * layout.rowHeight;
    painter.setFont(layout.cellFont);
    painter.setPen(kInk);
    painter.drawText(QRectF(layout.panelLeft(panel), y, layout.labelWidth, layout.rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, variableLabel(data_.variableLabels, j));
    for (std::size_t k = 0; k < clusters; ++k) {
      const ReportedCluster& cluster = solution.clusters[k];
      const QRectF cell(left + static_cast<double>(k) * layout.cellWidth, y, layout.cellWidth,
                        layout.rowHeight);
      const auto value = j < cluster.percentages.size() ? cluster.percentages[j] : std::nullopt;
      if (!value) {
        drawMissing(painter, cell);
        continue;
      }
      painter.fillRect(cell, shade(*value / 100.0));
      if (numbersFit) {
        painter.setPen(inkOn(*value / 100.0));
        painter.drawText(cell, Qt::AlignCenter, QString::number(*value));
      }
    }
    if (layout.spreadWidth > 0 && numbersFit) {
      const auto spread = percentageSpread(solution, j);
      painter.setPen(kNoteInk);
      painter.drawText(QRectF(left + static_cast<double>(clusters) * layout.cellWidth, y,
                              layout.spreadWidth, layout.rowHeight),
                       Qt::AlignCenter, spread ? QString::number(*spread) : QStringLiteral("-"));
    }
  }
  painter.setFont(font);
  painter.setPen(kGrid);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t panel = 0; panel < panels; ++panel) {
    const std::size_t rows =
        std::min(layout.arrangement.rowsPerPanel,
                 layout.items.size() - panel * layout.arrangement.rowsPerPanel);
    painter.drawRect(QRectF(layout.cellsLeft(panel), layout.top,
                            static_cast<double>(clusters) * layout.cellWidth,
                            static_cast<double>(rows) * layout.rowHeight));
  }

  // Legend: 0 to 100 percent, and the missing mark.
  const double legendLeft = layout.legendLeft();
  const double legendHeight = std::min(
      120.0, static_cast<double>(std::max<std::size_t>(1, layout.arrangement.rowsPerPanel)) *
                 layout.rowHeight);
  QLinearGradient gradient(0, layout.top + legendHeight, 0, layout.top);
  gradient.setColorAt(0, kLowColour);
  gradient.setColorAt(1, kHighColour);
  const QRectF bar(legendLeft, layout.top, 12, legendHeight);
  painter.fillRect(bar, gradient);
  painter.setPen(kInk);
  painter.drawRect(bar);
  painter.drawText(QRectF(legendLeft + 15, layout.top - line / 2, 50, line),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100%"));
  painter.drawText(QRectF(legendLeft + 15, layout.top + legendHeight - line / 2, 50, line),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0%"));
  const QRectF missing(legendLeft, layout.top + legendHeight + 10, 12, 12);
  drawMissing(painter, missing);
  painter.setPen(kInk);
  painter.drawRect(missing);
  painter.drawText(QRectF(legendLeft + 15, missing.center().y() - line / 2, 60, line),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("missing"));

  // The items left out, as many of their names as the width takes.
  if (!layout.leftOut.empty()) {
    const double y =
        layout.top + static_cast<double>(layout.arrangement.rowsPerPanel) * layout.rowHeight + 4;
    painter.setPen(kChosenColour);
    painter.drawText(
        QRectF(area.left(), y, area.width(), line * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(leftOutLine(layout), Qt::ElideRight, area.width()));
  }
}

std::optional<std::pair<std::size_t, std::size_t>> ProfilesPicture::cellAt(const QFont& font,
                                                                           const QRectF& area,
                                                                           QPointF point) const {
  if (!data_.solution) return std::nullopt;
  const Layout layout = this->layout(font, innerOf(area));
  const double row = (point.y() - layout.top) / layout.rowHeight;
  if (row < 0 || row >= static_cast<double>(layout.arrangement.rowsPerPanel)) return std::nullopt;
  for (std::size_t panel = 0; panel < layout.arrangement.panels; ++panel) {
    const double column = (point.x() - layout.cellsLeft(panel)) / layout.cellWidth;
    if (column < 0 || column >= layout.clusters) continue;
    const std::size_t i = panel * layout.arrangement.rowsPerPanel + static_cast<std::size_t>(row);
    if (i >= layout.items.size()) return std::nullopt;
    return std::pair(static_cast<std::size_t>(column), layout.items[i]);
  }
  return std::nullopt;
}

QString ProfilesPicture::toolTipAt(const QFont& font, const QRectF& area, QPointF point) const {
  const auto cell = cellAt(font, area, point);
  if (!cell) return {};
  const auto [k, j] = *cell;
  const ReportedCluster& cluster = data_.solution->clusters[k];
  const bool printed = j < cluster.percentages.size() && cluster.percentages[j].has_value();
  QString text = QStringLiteral("%1, cluster %2: ")
                     .arg(variableLabel(data_.variableLabels, j))
                     .arg(cluster.number);
  text += printed ? QStringLiteral("%1% code 1").arg(cluster.percentages[j].value_or(0))
                  : QStringLiteral("no percentage printed (asterisks)");
  const std::optional<AnsweredCell> answered =
      k < data_.answered.size() && j < data_.answered[k].size() ? data_.answered[k][j]
                                                                : std::nullopt;
  if (answered) {
    text += QStringLiteral("; %1 of its %2 cases answered the item")
                .arg(answered->casesAnswered)
                .arg(answered->cases);
    if (answered->percentCode1) {
      text += QStringLiteral(", %1% of them code 1").arg(*answered->percentCode1, 0, 'f', 1);
    }
  } else if (cluster.cases) {
    text += QStringLiteral(" of its %1 cases").arg(*cluster.cases);
  }
  return text;
}

}  // namespace ludrak
