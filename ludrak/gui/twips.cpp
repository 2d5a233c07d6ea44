// Twips scale of a widget's screen.
#include "gui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ludrak {

TwipsScale TwipsScale::of(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return TwipsScale(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

void placeInTwips(QWidget* control, int x, int y, int width, int height) {
  control->setGeometry(TwipsScale::of(control).rect(x, y, width, height));
}

}  // namespace ludrak
