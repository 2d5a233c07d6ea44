// The 3-D option button.
#include "gui/threed/option3d.h"

#include "gui/threed/indicator_painting.h"

namespace ludrak {

Option3D::Option3D(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  // Exclusivity comes from the group, which can also clear every button.
  setAutoExclusive(false);
}

void Option3D::paintEvent(QPaintEvent*) { paintIndicatorControl(*this, Indicator::OptionCircle); }

bool Option3D::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace ludrak
