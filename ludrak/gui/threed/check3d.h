// A 3-D check box; the whole control area, not only the box, takes a click.
#pragma once

#include <QCheckBox>

namespace ludrak {

class Check3D : public QCheckBox {
  Q_OBJECT
 public:
  explicit Check3D(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace ludrak
