// One picture of the results, drawn on any painter so that the screen, the
// PNG and the SVG files show the same. A picture lays itself out in the
// area it is given; its natural size is what it needs to be read at ease,
// its least size what the screen may shrink it to.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace ludrak {

struct ResultsData;

class Picture {
 public:
  // Small enough for a window beside the forms, large enough to read.
  static constexpr QSize kLeastScreenSize{560, 400};

  explicit Picture(const ResultsData& data) : data_(data) {}
  virtual ~Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // True when there is nothing to draw; draw then says why.
  virtual bool isEmpty() const = 0;
  virtual QString title() const = 0;
  virtual QSize naturalSize(const QFont& font) const = 0;
  virtual QSize leastSize(const QFont& font) const {
    return naturalSize(font).boundedTo(kLeastScreenSize);
  }
  // Draws in area with the painter's font, the background included.
  void draw(QPainter& painter, const QRectF& area) const;
  // The text of the tooltip at a point of the area; empty for none.
  virtual QString toolTipAt(const QFont& font, const QRectF& area, QPointF point) const;

 protected:
  virtual void drawContent(QPainter& painter, const QRectF& area) const = 0;
  // The text drawn instead when the picture is empty.
  virtual QString emptyText() const;
  // The part of the whole area drawContent is given: inside the margins.
  static QRectF innerOf(const QRectF& area);

  const ResultsData& data_;
};

}  // namespace ludrak
