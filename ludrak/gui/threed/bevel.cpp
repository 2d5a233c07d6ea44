// Painting of bevels and sunken indicators.
#include "gui/threed/bevel.h"

#include <QPainter>

namespace ludrak {

QRect drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width) {
  if (bevel == Bevel::None || width <= 0) return rect;
  const QColor topLeft = bevel == Bevel::Raised ? kBevelLight : kBevelShadow;
  const QColor bottomRight = bevel == Bevel::Raised ? kBevelShadow : kBevelLight;
  QRect r = rect;
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

void drawSunkenBox(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, kBevelLight);
  QRect r = rect;
  painter.setPen(kBevelShadow);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  r.adjust(1, 1, 0, 0);
  painter.setPen(kBevelDark);
  painter.drawLine(r.topLeft(), QPoint(r.right() - 1, r.top()));
  painter.drawLine(r.topLeft(), QPoint(r.left(), r.bottom() - 1));
  painter.setPen(kBevelFace);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

void drawSunkenCircle(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBevelLight);
  painter.drawEllipse(outer);
  // Shadow on the upper left half, light on the lower right half.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kBevelShadow, 1.0));
  painter.drawArc(outer, 45 * 16, 180 * 16);
  painter.setPen(QPen(kBevelLight, 1.0));
  painter.drawArc(outer, 225 * 16, 180 * 16);
  const QRectF inner = outer.adjusted(1, 1, -1, -1);
  painter.setPen(QPen(kBevelDark, 1.0));
  painter.drawArc(inner, 45 * 16, 180 * 16);
  painter.setPen(QPen(kBevelFace, 1.0));
  painter.drawArc(inner, 225 * 16, 180 * 16);
  painter.restore();
}

}  // namespace ludrak
