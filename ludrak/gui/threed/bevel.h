// The bevelled look shared by the 3-D panel, option button and check box:
// light edges on one side and shadow on the other make a surface stand out
// (raised) or sink in (inset).
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ludrak {

enum class Bevel { None, Raised, Inset };

inline const QColor kBevelFace{192, 192, 192};
inline const QColor kBevelLight{255, 255, 255};
inline const QColor kBevelShadow{128, 128, 128};
inline const QColor kBevelDark{0, 0, 0};

// Draws a bevel of the given width along the inside of rect and returns the
// rectangle left inside it.
QRect drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width);

// A sunken white box, the indicator of a check box.
void drawSunkenBox(QPainter& painter, const QRect& rect);

// A sunken white circle, the indicator of an option button.
void drawSunkenCircle(QPainter& painter, const QRect& rect);

}  // namespace ludrak
