// The cases picture: a bar per cluster of the shown solution with its cases
// and their share of all clustered cases, on a named axis.
#pragma once

#include "gui/picture.h"
#include "gui/picture_painting.h"

namespace ludrak {

class CasesPicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;
  // The ids of the cases of the bar under the point, where they are known.
  QString toolTipAt(const QFont& font, const QRectF& area, QPointF point) const override;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;

 private:
  QString barLabel(std::size_t cluster) const;
  painting::Ticks ticks() const;
  // Where the bars stand in the inner area.
  QRectF plotOf(const QFont& font, const QRectF& area) const;
};

}  // namespace ludrak
