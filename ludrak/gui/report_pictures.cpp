// Painting a picture in its widget and answering tooltip events.
#include "gui/report_pictures.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/cases_picture.h"
#include "gui/compare_picture.h"
#include "gui/homogeneity_picture.h"
#include "gui/profiles_picture.h"
#include "gui/silhouette_picture.h"

namespace ludrak {

// Maps each kind to its picture class, all five made from the same ResultsData; a kind outside
// these five gives no picture.
std::unique_ptr<Picture> makePicture(ReportPicture::Kind kind, const ResultsData& data) {
  switch (kind) {
    case ReportPicture::Kind::Homogeneity: return std::make_unique<HomogeneityPicture>(data);
    case ReportPicture::Kind::Profiles: return std::make_unique<ProfilesPicture>(data);
    case ReportPicture::Kind::Cases: return std::make_unique<CasesPicture>(data);
    case ReportPicture::Kind::Compare: return std::make_unique<ComparePicture>(data);
    case ReportPicture::Kind::Silhouette: return std::make_unique<SilhouettePicture>(data);
  }
  return nullptr;
}

ReportPicture::ReportPicture(Kind kind, const ResultsData& data, QWidget* parent)
    : QWidget(parent), kind_(kind), picture_(makePicture(kind, data)) {
  setAutoFillBackground(false);
  // Sets the minimum size right away, so the widget never starts smaller than its picture's least
  // size.
  dataChanged();
}

ReportPicture::~ReportPicture() = default;

void ReportPicture::dataChanged() {
  // The least size depends on the widget's font, so the minimum follows the font; in a resizable
  // scroll area this brings up scroll bars rather than squeezing the texts.
  setMinimumSize(picture_->leastSize(font()));
  updateGeometry();
  update();
}

void ReportPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Background filling is off, so the picture itself paints the whole widget rectangle.
  picture_->draw(painter, QRectF(rect()));
}

bool ReportPicture::event(QEvent* event) {
  // Only tooltip events are handled here; every other event goes to QWidget as usual.
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString text = picture_->toolTipAt(font(), QRectF(rect()), help->pos());
  // An empty text hides any tooltip shown for an earlier point, so moving off a cell clears it;
  // the event still counts as handled.
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this);
  }
  return true;
}

}  // namespace ludrak
