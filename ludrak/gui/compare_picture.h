// The compare picture: the cross-table of two solutions, the clusters of
// the first as rows and of the second as columns, each cell the cases the
// two share, shaded by the share of the row's cases it holds, so that a
// cluster that splits shows as a row of two shaded cells and two that
// merge as a column of two.
#pragma once

#include <optional>
#include <utility>

#include "gui/picture.h"

namespace ludrak {

class ComparePicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;
  // The whole table: its cells do not shrink, the window scrolls instead.
  QSize leastSize(const QFont& font) const override { return naturalSize(font); }
  QString toolTipAt(const QFont& font, const QRectF& area, QPointF point) const override;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;
  QString emptyText() const override;

 private:
  struct Layout;
  Layout layout(const QFont& font, const QRectF& area) const;
  QString footnote() const;
  // The row and column (both from 1) of the cell at a point.
  std::optional<std::pair<int, int>> cellAt(const QFont& font, const QRectF& area,
                                            QPointF point) const;
};

}  // namespace ludrak
