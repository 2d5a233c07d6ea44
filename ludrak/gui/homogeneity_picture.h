// The homogeneity picture: for each number of clusters the value every
// repetition reached as a dot, the lowest as a line through them, and
// under the axis a small table of the lowest value and how many
// repetitions reached the best, so that no value label can run into a tick
// or into another label.
#pragma once

#include <QString>
#include <array>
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
  // The three texts under the axis for each cluster count.
  std::vector<std::array<QString, 3>> tableTexts() const;
  QString axisName() const;
  QString footnote() const;
};

}  // namespace ludrak
