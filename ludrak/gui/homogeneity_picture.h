// The homogeneity picture: for each number of clusters the value every
// repetition reached as a dot, the lowest as a line through them, and
// under the axis a small table of the lowest value, how many repetitions
// reached the best and, where cluster_counts.csv gives it, the mean
// silhouette width of the best solution, so that no value label can run
// into a tick or into another label.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "gui/picture.h"

namespace ludrak {

class HomogeneityPicture : public Picture {
 public:
  using Picture::Picture;

  bool isEmpty() const override;
  QString title() const override;
  QSize naturalSize(const QFont& font) const override;
  // As wide as its natural size, so that the table under the axis keeps
  // its columns apart.
  QSize leastSize(const QFont& font) const override;

 protected:
  void drawContent(QPainter& painter, const QRectF& area) const override;

 private:
  struct Layout;
  Layout layout(const QFont& font, const QRectF& area) const;
  // The captions of the rows under the axis, and their texts for each
  // cluster count.
  QStringList rowCaptions() const;
  std::vector<QStringList> tableTexts() const;
  bool showsSilhouettes() const;
  // The column of the highest mean silhouette width, marked in the table.
  std::optional<std::size_t> widestColumn() const;
  QString axisName() const;
  QString footnote() const;
  QString silhouetteNote() const;
  std::size_t footnoteLines() const { return showsSilhouettes() ? 2 : 1; }
};

}  // namespace ludrak
