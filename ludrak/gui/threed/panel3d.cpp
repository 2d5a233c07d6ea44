// Painting of the 3-D panel.
#include "gui/threed/panel3d.h"

#include <QPainter>

namespace ludrak {

Panel3D::Panel3D(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void Panel3D::setCaptionAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void Panel3D::setBevels(Bevel outer, Bevel inner, int bevelWidth) {
  outer_ = outer;
  inner_ = inner;
  bevelWidth_ = bevelWidth;
  update();
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBevelFace);
  QRect inside = drawBevel(painter, rect(), outer_, bevelWidth_);
  if (inner_ != Bevel::None) {
    inside.adjust(1, 1, -1, -1);  // a strip of face between the two bevels
    inside = drawBevel(painter, inside, inner_, bevelWidth_);
  }
  if (caption_.isEmpty()) return;
  painter.setPen(isEnabled() ? kBevelDark : kBevelShadow);
  painter.setFont(font());
  const QRect textArea = inside.adjusted(3, 0, -3, 0);
  painter.drawText(textArea, static_cast<int>(alignment_ | Qt::TextSingleLine), caption_);
}

}  // namespace ludrak
