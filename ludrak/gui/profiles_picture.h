// The profiles picture: the percentage of code 1 per item and cluster of
// the shown solution as a heat map, the items in file order or with those
// that separate the clusters most first, each cluster's cases and share of
// all cases in its heading; a cell's tooltip tells what it stands for and,
// where profiles.csv has it, how many of the cluster's cases answered. Many
// items are set in panels side by side, the shape of a landscape page, each
// with the clusters' headings; items beyond what a page holds are left out,
// the least separating ones, and named under the panels.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "gui/picture.h"

namespace ludrak {

class ProfilesPicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;
  QSize leastSize(const QFont& font) const override;
  QString toolTipAt(const QFont& font, const QRectF& area, QPointF point) const override;

  // The items (from 0) in the order asked, from top to bottom and panel by
  // panel where all are shown.
  std::vector<std::size_t> itemRows() const;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;

 private:
  struct Layout;
  Layout layout(const QFont& font, const QRectF& area) const;
  QString subtitle(const Layout& layout) const;
  // The line under the panels naming the items left out; empty when none is.
  QString leftOutLine(const Layout& layout) const;
  // The cluster (from 0) and item (from 0) of the cell at a point.
  std::optional<std::pair<std::size_t, std::size_t>> cellAt(const QFont& font, const QRectF& area,
                                                            QPointF point) const;
};

}  // namespace ludrak
