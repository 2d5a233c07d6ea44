// Laying out and drawing the cross-table of two solutions.
#include "gui/compare_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "gui/picture_painting.h"
#include "gui/results_data.h"

namespace ludrak {

using namespace painting;

namespace {

constexpr double kLeastCellWidth = 52;
constexpr double kCellHeight = 28;
constexpr double kLargestCellWidth = 110;
constexpr double kLargestCellHeight = 44;
constexpr double kGap = 10;

QString rowHeading(const CrossTable& table, int row) {
  return QStringLiteral("cluster %1 (n=%2)")
      .arg(row)
      .arg(table.rowTotals[static_cast<std::size_t>(row - 1)]);
}

double shareOfRow(const CrossTable& table, int row, int column) {
  const int total = table.rowTotals[static_cast<std::size_t>(row - 1)];
  return total > 0 ? static_cast<double>(table.count(row, column)) / total : 0.0;
}

}  // namespace

struct ComparePicture::Layout {
  double left = 0;  // of the first column of cells
  double top = 0;   // of the first row of cells
  double cellWidth = 0;
  double cellHeight = kCellHeight;
  double line = 0;
};

bool ComparePicture::isEmpty() const { return !data_.comparison.has_value(); }

QString ComparePicture::title() const {
  return QStringLiteral("Cases in the clusters of two solutions");
}

QString ComparePicture::emptyText() const {
  return data_.noComparison.isEmpty() ? Picture::emptyText() : data_.noComparison;
}

QString ComparePicture::footnote() const {
  QString note = QStringLiteral("shade: the share of the row's cases in the cell");
  const int unclustered = data_.comparison->table.unclustered;
  if (unclustered > 0) {
    note += QStringLiteral("; %1 case%2 without a cluster left out")
                .arg(unclustered)
                .arg(unclustered == 1 ? QString() : QStringLiteral("s"));
  }
  return note;
}

ComparePicture::Layout ComparePicture::layout(const QFont& font, const QRectF& area) const {
  const CrossTable& table = data_.comparison->table;
  Layout layout;
  layout.line = lineHeight(font);
  double headingWidth = 0;
  for (int row = 1; row <= table.rowClusters; ++row) {
    headingWidth = std::max(headingWidth, textWidth(font, rowHeading(table, row)));
  }
  layout.left = area.left() + headingWidth + kGap;
  layout.top = area.top() + kTitleHeight + 2.4 * layout.line + 2 * layout.line;
  double cell = kLeastCellWidth;
  for (int column = 1; column <= table.columnClusters; ++column) {
    cell = std::max(cell,
                    textWidth(font, QStringLiteral("n=%1").arg(
                                        table.columnTotals[static_cast<std::size_t>(column - 1)])) +
                        12);
    for (int row = 1; row <= table.rowClusters; ++row) {
      cell = std::max(cell, textWidth(font, QString::number(table.count(row, column))) + 12);
    }
  }
  layout.cellWidth = cell;
  if (area.width() > 0) {
    // On a larger area the cells grow, up to a size that still reads as
    // one table.
    layout.cellWidth = std::clamp((area.right() - layout.left) / table.columnClusters, cell,
                                  std::max(cell, kLargestCellWidth));
    layout.cellHeight =
        std::clamp((area.bottom() - layout.top - kGap - 1.5 * layout.line) / table.rowClusters,
                   kCellHeight, kLargestCellHeight);
  }
  return layout;
}

QSize ComparePicture::naturalSize(const QFont& font) const {
  if (!data_.comparison) return {480, 240};
  const Layout natural = layout(font, QRectF());
  const CrossTable& table = data_.comparison->table;
  const double width =
      std::max({natural.left + natural.cellWidth * table.columnClusters + 4,
                textWidth(boldOf(font), title()),
                textWidth(font, QStringLiteral("rows: ") + data_.comparison->rowsTitle),
                textWidth(font, QStringLiteral("columns: ") + data_.comparison->columnsTitle),
                textWidth(font, footnote())});
  const double height =
      natural.top + natural.cellHeight * table.rowClusters + kGap + 1.5 * natural.line;
  return {std::max(480, static_cast<int>(std::ceil(width + 2 * kMargin))),
          std::max(200, static_cast<int>(std::ceil(height + 2 * kMargin)))};
}

void ComparePicture::drawContent(QPainter& painter, const QRectF& area) const {
  const Comparison& comparison = *data_.comparison;
  const CrossTable& table = comparison.table;
  const QFont font = painter.font();
  const Layout layout = this->layout(font, area);
  const double line = layout.line;

  drawTitle(painter, area, title());
  painter.setPen(kInk);
  const double subtitleTop = area.top() + kTitleHeight;
  painter.drawText(QRectF(area.left(), subtitleTop, area.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("rows: ") + comparison.rowsTitle);
  painter.drawText(QRectF(area.left(), subtitleTop + 1.2 * line, area.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("columns: ") + comparison.columnsTitle);

  for (int column = 1; column <= table.columnClusters; ++column) {
    const double x = layout.left + (column - 1) * layout.cellWidth;
    painter.setPen(kInk);
    painter.drawText(QRectF(x, layout.top - 2 * line, layout.cellWidth, line), Qt::AlignCenter,
                     QString::number(column));
    painter.setPen(kNoteInk);
    painter.drawText(
        QRectF(x, layout.top - line, layout.cellWidth, line), Qt::AlignCenter,
        QStringLiteral("n=%1").arg(table.columnTotals[static_cast<std::size_t>(column - 1)]));
  }
  for (int row = 1; row <= table.rowClusters; ++row) {
    const double y = layout.top + (row - 1) * layout.cellHeight;
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), y, layout.left - area.left() - kGap, layout.cellHeight),
                     Qt::AlignRight | Qt::AlignVCenter, rowHeading(table, row));
    for (int column = 1; column <= table.columnClusters; ++column) {
      const QRectF cell(layout.left + (column - 1) * layout.cellWidth, y, layout.cellWidth,
                        layout.cellHeight);
      const double share = shareOfRow(table, row, column);
      painter.fillRect(cell, shade(share));
      painter.setPen(kGrid);
      painter.drawRect(cell);
      const int count = table.count(row, column);
      painter.setPen(count == 0 ? kNoteInk : inkOn(share));
      painter.drawText(cell, Qt::AlignCenter, QString::number(count));
    }
  }
  const double bottom = layout.top + table.rowClusters * layout.cellHeight;
  painter.setPen(kNoteInk);
  painter.drawText(QRectF(area.left(), bottom + kGap, area.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter, footnote());
}

std::optional<std::pair<int, int>> ComparePicture::cellAt(const QFont& font, const QRectF& area,
                                                          QPointF point) const {
  if (!data_.comparison) return std::nullopt;
  const Layout layout = this->layout(font, innerOf(area));
  const CrossTable& table = data_.comparison->table;
  const double column = (point.x() - layout.left) / layout.cellWidth;
  const double row = (point.y() - layout.top) / layout.cellHeight;
  if (column < 0 || row < 0 || column >= table.columnClusters || row >= table.rowClusters) {
    return std::nullopt;
  }
  return std::pair(static_cast<int>(row) + 1, static_cast<int>(column) + 1);
}

QString ComparePicture::toolTipAt(const QFont& font, const QRectF& area, QPointF point) const {
  const auto cell = cellAt(font, area, point);
  if (!cell) return {};
  const auto [row, column] = *cell;
  const CrossTable& table = data_.comparison->table;
  const int count = table.count(row, column);
  const int columnTotal = table.columnTotals[static_cast<std::size_t>(column - 1)];
  QString text = QStringLiteral(
                     "%1 cases in cluster %2 of the rows and cluster %3 of the columns: %4% of "
                     "the row, %5% of the column")
                     .arg(count)
                     .arg(row)
                     .arg(column)
                     .arg(std::lround(100 * shareOfRow(table, row, column)))
                     .arg(columnTotal > 0 ? std::lround(100.0 * count / columnTotal) : 0);
  if (count > 0) {
    const Comparison& comparison = *data_.comparison;
    text += QStringLiteral("\ncases: ") +
            caseNameList(data_, casesInBoth(comparison.rows, row, comparison.columns, column));
  }
  return text;
}

}  // namespace ludrak
