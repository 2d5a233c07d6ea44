// A small grid of filled and empty cells, a picture of binary responses
// falling into two clusters.
#include "gui/frame_icon.h"

#include <QPainter>
#include <QPixmap>

namespace ludrak {

QIcon frameIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(QColor(192, 192, 192));
  QPainter painter(&pixmap);
  painter.setPen(QColor(0, 0, 0));
  const char* rows[] = {"1101", "1100", "0011", "0111"};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const QRect cell(3 + c * 7, 3 + r * 7, 5, 5);
      painter.fillRect(cell, rows[r][c] == '1' ? (r < 2 ? QColor(0, 0, 128) : QColor(128, 0, 0))
                                               : QColor(255, 255, 255));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  }
  painter.end();
  return QIcon(pixmap);
}

}  // namespace ludrak
