// Where the frame goes on its screen and the forms in the frame: the frame
// at about four fifths of the screen (never below its design size) in the
// middle, also when it is larger than the screen, which puts its top-left
// corner at negative coordinates; the two forms side by side, or one above
// the other, where the frame's area has room, otherwise at their design
// places with Form1 in front.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

namespace ludrak {

inline QPoint centredTopLeft(const QRect& screen, const QSize& frame) {
  return {screen.x() + (screen.width() - frame.width()) / 2,
          screen.y() + (screen.height() - frame.height()) / 2};
}

inline QSize openingFrameSize(const QRect& screen, const QSize& design) {
  return design.expandedTo(QSize(screen.width() * 4 / 5, screen.height() * 4 / 5));
}

struct FormPlaces {
  QPoint first;
  QPoint second;

  bool operator==(const FormPlaces&) const = default;
};

// The places of two windows of the given sizes in an area, gap pixels from
// its edges and from each other.
inline FormPlaces tiledFormPlaces(const QSize& area, const QSize& first, const QSize& second,
                                  const FormPlaces& design, int gap) {
  const bool sideBySide = gap + first.width() + gap + second.width() + gap <= area.width() &&
                          gap + std::max(first.height(), second.height()) + gap <= area.height();
  if (sideBySide) return {{gap, gap}, {gap + first.width() + gap, gap}};
  const bool stacked = gap + std::max(first.width(), second.width()) + gap <= area.width() &&
                       gap + first.height() + gap + second.height() + gap <= area.height();
  if (stacked) return {{gap, gap}, {gap, gap + first.height() + gap}};
  return design;
}

}  // namespace ludrak
