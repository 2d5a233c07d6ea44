// Positions and sizes of the frame and the forms are given in twips, 1440 to
// the inch; this turns them into pixels at a screen's logical resolution.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class QWidget;

namespace ludrak {

class TwipsScale {
 public:
  explicit TwipsScale(double logicalDpi) : pixelsPerTwip_(logicalDpi / 1440.0) {}

  // The logical resolution of the screen the widget is on (or of the
  // primary screen before it is placed).
  static TwipsScale of(const QWidget* widget);

  int pixels(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
  QPoint point(int x, int y) const { return {pixels(x), pixels(y)}; }
  QSize size(int width, int height) const { return {pixels(width), pixels(height)}; }
  QRect rect(int x, int y, int width, int height) const {
    return {point(x, y), size(width, height)};
  }

 private:
  double pixelsPerTwip_;
};

// Places a control at a rectangle given in twips inside its parent.
void placeInTwips(QWidget* control, int x, int y, int width, int height);

}  // namespace ludrak
