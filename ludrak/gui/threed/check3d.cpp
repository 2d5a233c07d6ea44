// The 3-D check box.
#include "gui/threed/check3d.h"

#include "gui/threed/indicator_painting.h"

namespace ludrak {

Check3D::Check3D(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void Check3D::paintEvent(QPaintEvent*) { paintIndicatorControl(*this, Indicator::CheckBox); }

bool Check3D::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace ludrak
