// The frame every picture is drawn in: a white ground, the margins, and
// the text drawn instead of an empty picture.
#include "gui/picture.h"

#include <QPainter>

#include "gui/picture_painting.h"
#include "gui/results_data.h"

namespace ludrak {

void Picture::draw(QPainter& painter, const QRectF& area) const {
  painter.fillRect(area, Qt::white);
  if (isEmpty()) {
    painter.setPen(Qt::gray);
    painter.drawText(innerOf(area), Qt::AlignCenter | Qt::TextWordWrap, emptyText());
    return;
  }
  painter.save();
  drawContent(painter, innerOf(area));
  painter.restore();
}

QRectF Picture::innerOf(const QRectF& area) {
  return area.adjusted(painting::kMargin, painting::kMargin, -painting::kMargin,
                       -painting::kMargin);
}

QString Picture::toolTipAt(const QFont&, const QRectF&, QPointF) const { return {}; }

QString Picture::emptyText() const { return QStringLiteral("No results to show."); }

}  // namespace ludrak
