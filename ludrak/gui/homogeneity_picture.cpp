// Laying out the homogeneity picture from the widths of its texts, then
// drawing the grid, the dots, the line of the lowest values and the table
// under the axis.
#include "gui/homogeneity_picture.h"

#include <QFontMetricsF>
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

constexpr double kLeastColumnWidth = 64;
// The row of the table under the axis that holds the mean silhouette width.
constexpr qsizetype kSilhouetteRow = 3;
constexpr double kNaturalPlotHeight = 240;
constexpr double kLeastPlotHeight = 120;
constexpr double kDotRadius = 3;
constexpr double kPointRadius = 5;
constexpr double kGap = 10;

}  // namespace

struct HomogeneityPicture::Layout {
  Ticks ticks;
  double rowHeight = 0;
  double axisNameTop = 0;
  QRectF plot;
  double columnWidth = 0;
  double tableTop = 0;  // the first of the three rows under the axis
  double footnoteTop = 0;
};

bool HomogeneityPicture::isEmpty() const { return data_.homogeneities.empty(); }

QString HomogeneityPicture::title() const {
  QString title = QStringLiteral("Homogeneity per number of clusters");
  if (data_.repetitions)
    title += QStringLiteral(", NMAX = %1 repetitions each").arg(*data_.repetitions);
  return title;
}

QString HomogeneityPicture::axisName() const {
  const QString coefficient = data_.distance ? distanceName(*data_.distance) : QString();
  return coefficient.isEmpty()
             ? QStringLiteral("homogeneity; lower is better")
             : QStringLiteral("homogeneity, %1; lower is better").arg(coefficient);
}

bool HomogeneityPicture::showsSilhouettes() const {
  return std::any_of(data_.meanSilhouettes.begin(), data_.meanSilhouettes.end(),
                     [](const auto& mean) { return mean.has_value(); });
}

QStringList HomogeneityPicture::rowCaptions() const {
  QStringList captions = {QStringLiteral("clusters"), QStringLiteral("lowest"),
                          QStringLiteral("reached best")};
  if (showsSilhouettes()) captions.append(QStringLiteral("mean silhouette"));
  return captions;
}

std::optional<std::size_t> HomogeneityPicture::widestColumn() const {
  std::optional<std::size_t> widest;
  for (std::size_t c = 0; c < data_.meanSilhouettes.size(); ++c) {
    const auto& mean = data_.meanSilhouettes[c];
    if (mean && (!widest || *mean > *data_.meanSilhouettes[*widest])) widest = c;
  }
  return widest;
}

std::vector<QStringList> HomogeneityPicture::tableTexts() const {
  const bool mixed = std::any_of(data_.homogeneities.begin(), data_.homogeneities.end(),
                                 [](const auto& c) { return c.countsPartitions; }) &&
                     std::any_of(data_.homogeneities.begin(), data_.homogeneities.end(),
                                 [](const auto& c) { return !c.countsPartitions; });
  const bool silhouettes = showsSilhouettes();
  std::vector<QStringList> texts;
  for (const CountHomogeneities& count : data_.homogeneities) {
    QString reached =
        count.lowest
            ? QStringLiteral("%1 of %2").arg(count.reachingBest).arg(count.repetitions.size())
            : QStringLiteral("-");
    if (mixed && !count.countsPartitions && count.lowest) reached += QLatin1Char('*');
    texts.push_back(
        {QString::number(count.clusterCount),
         count.lowest ? QString::number(*count.lowest, 'f', 3) : QStringLiteral("missing"),
         reached});
    if (!silhouettes) continue;
    const std::size_t c = texts.size() - 1;
    const auto& mean = c < data_.meanSilhouettes.size() ? data_.meanSilhouettes[c] : std::nullopt;
    texts.back().append(mean ? QString::number(*mean, 'f', 3) : QStringLiteral("-"));
  }
  return texts;
}

QString HomogeneityPicture::footnote() const {
  const auto& counts = data_.homogeneities;
  const bool anyPartitions =
      std::any_of(counts.begin(), counts.end(), [](const auto& c) { return c.countsPartitions; });
  const bool allPartitions =
      std::all_of(counts.begin(), counts.end(), [](const auto& c) { return c.countsPartitions; });
  QString text;
  if (allPartitions) {
    text = QStringLiteral(
        "reached best: the repetitions that ended in the best partition "
        "(solutions.csv)");
  } else if (anyPartitions) {
    text = QStringLiteral(
        "reached best: the repetitions that ended in the best partition "
        "(solutions.csv); * the repetitions with the lowest printed value");
  } else {
    text = QStringLiteral("reached best: the repetitions whose printed homogeneity is the lowest");
  }
  return text;
}

QString HomogeneityPicture::silhouetteNote() const {
  if (!showsSilhouettes()) return {};
  return QStringLiteral(
      "mean silhouette: of the best partition's cases (cluster_counts.csv); higher is better, "
      "the highest in bold");
}

HomogeneityPicture::Layout HomogeneityPicture::layout(const QFont& font, const QRectF& area) const {
  Layout layout;
  double low = 0;
  double high = 0;
  bool any = false;
  for (const CountHomogeneities& count : data_.homogeneities) {
    for (const HomogeneityRow& row : count.repetitions) {
      if (!row.homogeneity) continue;
      low = any ? std::min(low, *row.homogeneity) : *row.homogeneity;
      high = any ? std::max(high, *row.homogeneity) : *row.homogeneity;
      any = true;
    }
  }
  layout.ticks = ticksFor(low, high);
  layout.rowHeight = lineHeight(font) * 1.3;

  // The left margin takes the widest tick and row caption.
  double left = 0;
  for (const double tick : layout.ticks.values) {
    left = std::max(left, textWidth(font, tickText(tick, layout.ticks.decimals)));
  }
  for (const QString& caption : rowCaptions()) left = std::max(left, textWidth(font, caption));
  left += kGap;

  // The highest mean silhouette is set in bold.
  const QFont columnFont = showsSilhouettes() ? boldOf(font) : font;
  double column = kLeastColumnWidth;
  for (const auto& texts : tableTexts()) {
    for (const QString& text : texts) column = std::max(column, textWidth(columnFont, text) + 14);
  }
  const auto counts = static_cast<double>(std::max<std::size_t>(1, data_.homogeneities.size()));
  layout.columnWidth = std::max(column, (area.width() - left) / counts);

  layout.axisNameTop = area.top() + kTitleHeight;
  // Half a line more, as the top tick's label stands half above the plot.
  const double plotTop = layout.axisNameTop + layout.rowHeight * 1.9;
  layout.footnoteTop = area.bottom() - layout.rowHeight * static_cast<double>(footnoteLines());
  layout.tableTop =
      layout.footnoteTop - static_cast<double>(rowCaptions().size()) * layout.rowHeight - kGap / 2;
  const double plotBottom = std::max(plotTop + kLeastPlotHeight, layout.tableTop - kGap / 2);
  layout.plot =
      QRectF(area.left() + left, plotTop, layout.columnWidth * counts, plotBottom - plotTop);
  return layout;
}

QSize HomogeneityPicture::naturalSize(const QFont& font) const {
  const Layout natural = layout(font, QRectF(0, 0, 0, 0));
  const double rowHeight = natural.rowHeight;
  double width = natural.plot.right() + 4;
  width = std::max(width, textWidth(boldOf(font), title()));
  width = std::max(width, textWidth(font, axisName()) + 240);  // and the legend
  width = std::max(width, textWidth(font, footnote()));
  width = std::max(width, textWidth(font, silhouetteNote()));
  const double height = kTitleHeight + rowHeight * 1.9 + kNaturalPlotHeight + kGap +
                        static_cast<double>(rowCaptions().size() + footnoteLines()) * rowHeight;
  return {static_cast<int>(std::ceil(width + 2 * kMargin)),
          static_cast<int>(std::ceil(height + 2 * kMargin))};
}

QSize HomogeneityPicture::leastSize(const QFont& font) const {
  const QSize natural = naturalSize(font);
  // The mean silhouettes add a row to the table and a line to the notes.
  const double added = showsSilhouettes() ? 2 * lineHeight(font) * 1.3 : 0;
  return {natural.width(), std::min(natural.height(), 300 + static_cast<int>(std::ceil(added)))};
}

void HomogeneityPicture::drawContent(QPainter& painter, const QRectF& area) const {
  const QFont font = painter.font();
  const Layout layout = this->layout(font, area);
  const QRectF& plot = layout.plot;
  const double rowHeight = layout.rowHeight;
  const auto yOf = [&](double value) {
    return plot.bottom() - (value - layout.ticks.low()) /
                               (layout.ticks.high() - layout.ticks.low()) * plot.height();
  };
  const auto xOf = [&](std::size_t column) {
    return plot.left() + (static_cast<double>(column) + 0.5) * layout.columnWidth;
  };

  drawTitle(painter, area, title());
  painter.setPen(kInk);
  painter.drawText(QRectF(area.left(), layout.axisNameTop, area.width(), rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, axisName());

  // The legend, right of the axis name.
  const QString dotText = QStringLiteral("one repetition");
  const QString lineText = QStringLiteral("lowest");
  double x = area.right() - textWidth(font, lineText) - 22 - textWidth(font, dotText) - 34;
  const double legendY = layout.axisNameTop + rowHeight / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDotColour);
  painter.drawEllipse(QPointF(x + 5, legendY), kDotRadius, kDotRadius);
  painter.setPen(kInk);
  painter.drawText(QPointF(x + 12, legendY + QFontMetricsF(font).ascent() / 2 - 1), dotText);
  x += 12 + textWidth(font, dotText) + 22;
  painter.setPen(QPen(kHighColour, 1.5));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(x + 5, legendY), kPointRadius - 1, kPointRadius - 1);
  painter.setPen(kInk);
  painter.drawText(QPointF(x + 14, legendY + QFontMetricsF(font).ascent() / 2 - 1), lineText);

  // Grid and ticks.
  for (const double tick : layout.ticks.values) {
    const double y = yOf(tick);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(kInk);
    painter.drawText(
        QRectF(area.left(), y - rowHeight / 2, plot.left() - area.left() - kGap / 2, rowHeight),
        Qt::AlignRight | Qt::AlignVCenter, tickText(tick, layout.ticks.decimals));
  }
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());

  // Every repetition, spread a little sideways so that equal values show
  // as a row of dots rather than one.
  const std::size_t columns = data_.homogeneities.size();
  const double spread = std::min(layout.columnWidth * 0.3, 16.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDotColour);
  for (std::size_t c = 0; c < columns; ++c) {
    const auto& rows = data_.homogeneities[c].repetitions;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (!rows[r].homogeneity) continue;
      const double offset =
          rows.size() > 1 ? -spread + 2 * spread * static_cast<double>(r) / (rows.size() - 1) : 0;
      painter.drawEllipse(QPointF(xOf(c) + offset, yOf(*rows[r].homogeneity)), kDotRadius,
                          kDotRadius);
    }
  }

  // The lowest values, a missing one breaking the line.
  QPainterPath path;
  bool drawing = false;
  for (std::size_t c = 0; c < columns; ++c) {
    const auto& lowest = data_.homogeneities[c].lowest;
    if (!lowest) {
      drawing = false;
      continue;
    }
    const QPointF at(xOf(c), yOf(*lowest));
    drawing ? path.lineTo(at) : path.moveTo(at);
    drawing = true;
  }
  painter.setPen(QPen(kHighColour, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  for (std::size_t c = 0; c < columns; ++c) {
    const CountHomogeneities& count = data_.homogeneities[c];
    if (!count.lowest) {
      const QRectF mark(xOf(c) - 6, plot.bottom() - 14, 12, 12);
      painter.setPen(kInk);
      drawMissing(painter, mark);
      painter.drawRect(mark);
      continue;
    }
    const bool chosen = data_.solution && data_.solution->clusterCount() == count.clusterCount;
    painter.setPen(QPen(chosen ? kChosenColour : kHighColour, 1.5));
    painter.setBrush(chosen ? kChosenColour : QColor(Qt::white));
    painter.drawEllipse(QPointF(xOf(c), yOf(*count.lowest)), kPointRadius, kPointRadius);
  }

  // The table under the axis: its captions under the ticks, one column per
  // cluster count.
  const auto texts = tableTexts();
  const QStringList captions = rowCaptions();
  const auto widest = widestColumn();
  painter.setBrush(Qt::NoBrush);
  for (qsizetype row = 0; row < captions.size(); ++row) {
    const double y = layout.tableTop + static_cast<double>(row) * rowHeight;
    painter.setPen(kNoteInk);
    painter.drawText(QRectF(area.left(), y, plot.left() - area.left() - kGap / 2, rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, captions[row]);
    for (std::size_t c = 0; c < columns; ++c) {
      const bool chosen =
          data_.solution && data_.solution->clusterCount() == data_.homogeneities[c].clusterCount;
      painter.setPen(chosen ? kChosenColour : kInk);
      painter.setFont(row == kSilhouetteRow && widest == c ? boldOf(font) : font);
      painter.drawText(QRectF(xOf(c) - layout.columnWidth / 2, y, layout.columnWidth, rowHeight),
                       Qt::AlignCenter, texts[c][row]);
    }
  }
  painter.setFont(font);
  painter.setPen(kNoteInk);
  painter.drawText(QRectF(area.left(), layout.footnoteTop, area.width(), rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, footnote());
  if (showsSilhouettes()) {
    painter.drawText(QRectF(area.left(), layout.footnoteTop + rowHeight, area.width(), rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, silhouetteNote());
  }
}

}  // namespace ludrak
