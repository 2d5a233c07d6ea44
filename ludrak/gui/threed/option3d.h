// A 3-D option button. Buttons of one group are kept exclusive by a
// QButtonGroup; the whole control area, not only the circle, takes a click.
#pragma once

#include <QRadioButton>

namespace ludrak {

class Option3D : public QRadioButton {
  Q_OBJECT
 public:
  explicit Option3D(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace ludrak
