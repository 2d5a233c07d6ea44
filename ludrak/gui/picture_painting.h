// What the pictures share in their look: the colours, the margins, the
// shading of a share from white to blue, axis ticks at round values with
// as many decimals as their step needs, the bold title and the hatching of
// a value the report printed as asterisks.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace ludrak::painting {

inline const QColor kInk(40, 40, 40);
inline const QColor kNoteInk(110, 110, 110);
inline const QColor kGrid(215, 215, 215);
inline const QColor kLowColour(255, 255, 255);
inline const QColor kHighColour(33, 102, 172);
inline const QColor kChosenColour(200, 40, 40);
inline const QColor kBarColour(90, 140, 190);
inline const QColor kDotColour(120, 120, 120, 150);

inline constexpr double kMargin = 12;
inline constexpr double kTitleHeight = 24;

// A share from 0 to 1 as a colour from white to blue.
QColor shade(double share);

// A text colour that reads on a cell of that share.
QColor inkOn(double share);

// Round values from low to high (both widened to a tick), about five.
struct Ticks {
  std::vector<double> values;
  int decimals = 0;  // enough to tell two ticks apart, no more
  double low() const { return values.front(); }
  double high() const { return values.back(); }
};
Ticks ticksFor(double low, double high);

QString tickText(double value, int decimals);

double textWidth(const QFont& font, const QString& text);
double lineHeight(const QFont& font);
QFont boldOf(const QFont& font);

// The title in bold along the top of the area.
void drawTitle(QPainter& painter, const QRectF& area, const QString& title);
// A value printed as asterisks: hatched, never drawn as 0.
void drawMissing(QPainter& painter, const QRectF& cell);

}  // namespace ludrak::painting
