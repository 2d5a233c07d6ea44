// The shared pieces of the pictures' look.
#include "gui/picture_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ludrak::painting {
namespace {

const QBrush kMissingBrush(QColor(150, 150, 150), Qt::BDiagPattern);

// A tick step of 1, 2 or 5 times a power of ten, about five ticks a span.
double tickStep(double span) {
  if (!(span > 0)) return 1;
  const double rough = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

}  // namespace

QColor shade(double share) {
  const double t = std::clamp(share, 0.0, 1.0);
  return QColor::fromRgbF(
      static_cast<float>(kLowColour.redF() + t * (kHighColour.redF() - kLowColour.redF())),
      static_cast<float>(kLowColour.greenF() + t * (kHighColour.greenF() - kLowColour.greenF())),
      static_cast<float>(kLowColour.blueF() + t * (kHighColour.blueF() - kLowColour.blueF())));
}

QColor inkOn(double share) { return share > 0.55 ? QColor(Qt::white) : kInk; }

Ticks ticksFor(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
  if (high < low) std::swap(low, high);
  const double span = high > low ? high - low : std::max(1.0, std::fabs(high) / 10);
  const double step = tickStep(span);
  const double first = std::floor(low / step) * step;
  double last = std::ceil(high / step) * step;
  if (last <= first) last = first + step;
  Ticks ticks;
  const auto count = static_cast<int>(std::lround((last - first) / step));
  for (int i = 0; i <= count; ++i) ticks.values.push_back(first + i * step);
  ticks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  return ticks;
}

QString tickText(double value, int decimals) {
  // -0 and tiny remainders of the steps read as 0.
  if (std::fabs(value) < 1e-12) value = 0;
  return QString::number(value, 'f', decimals);
}

double textWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

QFont boldOf(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return bold;
}

void drawTitle(QPainter& painter, const QRectF& area, const QString& title) {
  painter.save();
  painter.setFont(boldOf(painter.font()));
  painter.setPen(kInk);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), kTitleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.restore();
}

void drawMissing(QPainter& painter, const QRectF& cell) {
  painter.fillRect(cell, Qt::white);
  painter.fillRect(cell, kMissingBrush);
}

}  // namespace ludrak::painting
