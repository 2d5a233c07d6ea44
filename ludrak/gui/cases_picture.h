// The cases picture: a bar per cluster of the shown solution with its cases
// and their share of all clustered cases, on a named axis.
#pragma once

#include "gui/picture.h"

namespace ludrak {

class CasesPicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;

 private:
  QString barLabel(std::size_t cluster) const;
};

}  // namespace ludrak
