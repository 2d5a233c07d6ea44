// Painting of the 3-D option button and check box.
#include "gui/threed/indicator_painting.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "gui/threed/bevel.h"

namespace ludrak {

void paintIndicatorControl(QAbstractButton& button, Indicator indicator) {
  QPainter painter(&button);
  painter.fillRect(button.rect(), kBevelFace);

  const int side = qMax(11, button.fontMetrics().height() - 1) | 1;  // odd: a centred dot
  const QRect box(0, (button.height() - side) / 2, side, side);
  if (indicator == Indicator::OptionCircle) {
    drawSunkenCircle(painter, box);
    if (button.isChecked()) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(Qt::NoPen);
      painter.setBrush(kBevelDark);
      const qreal dot = side / 3.0;
      painter.drawEllipse(QRectF(box).center(), dot / 2, dot / 2);
      painter.restore();
    }
  } else {
    drawSunkenBox(painter, box);
    if (button.isChecked()) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(kBevelDark, qMax(1.5, side / 7.0)));
      const QRectF inner =
          QRectF(box).adjusted(side * 0.25, side * 0.25, -side * 0.2, -side * 0.25);
      const QPointF tick[] = {{inner.left(), inner.center().y()},
                              {inner.left() + inner.width() * 0.4, inner.bottom()},
                              {inner.right(), inner.top()}};
      painter.drawPolyline(tick, 3);
      painter.restore();
    }
  }

  const int textLeft = box.right() + 1 + side / 2;
  const QRect textArea(textLeft, 0, button.width() - textLeft, button.height());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
  painter.setFont(button.font());
  painter.setPen(button.isEnabled() ? kBevelDark : kBevelShadow);
  painter.drawText(textArea, flags, button.text());

  if (button.hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(&button);
    const QRect used = painter.boundingRect(textArea, flags, button.text());
    focus.rect = used.adjusted(-1, 0, 1, 0);
    focus.backgroundColor = kBevelFace;
    button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
  }
}

}  // namespace ludrak
