// Where the frame goes on its screen: in the middle, also when it is larger
// than the screen, which puts its top-left corner at negative coordinates.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ludrak {

inline QPoint centredTopLeft(const QRect& screen, const QSize& frame) {
  return {screen.x() + (screen.width() - frame.width()) / 2,
          screen.y() + (screen.height() - frame.height()) / 2};
}

}  // namespace ludrak
