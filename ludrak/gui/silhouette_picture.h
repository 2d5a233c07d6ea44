// The silhouette picture of the best solution of a cluster count, as R's
// plot of a silhouette object draws it: every case a horizontal bar as long
// as its width, the clusters from the top, each from its widest case down;
// beside each cluster its cases, mean width and cases below 0, under them
// the mean over all cases. Each cluster is filled as one outline, so that
// thousands of cases, bars thinner than a pixel, draw at once.
#pragma once

#include <vector>

#include "gui/picture.h"

namespace ludrak {

class SilhouettePicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;
  QString emptyText() const override;

 private:
  struct Layout;
  Layout layout(const QFont& font, const QRectF& area) const;
  QString subtitle() const;
  QString summaryLine() const;
};

}  // namespace ludrak
