// A 3-D panel: a grey surface with an outer and an inner bevel and an
// optional caption. The frame's title bar, status line and clock and the
// groups of the forms are panels.
#pragma once

#include <QWidget>

#include "gui/threed/bevel.h"

namespace ludrak {

class Panel3D : public QWidget {
  Q_OBJECT
 public:
  explicit Panel3D(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setCaptionAlignment(Qt::Alignment alignment);
  // The inner bevel sits inside the outer one, bevelWidth pixels each.
  void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignCenter;
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
  int bevelWidth_ = 1;
};

}  // namespace ludrak
