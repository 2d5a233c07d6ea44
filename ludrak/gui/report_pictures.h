// The widget that shows one picture of the results in a tab of the Results
// window: it paints the picture at its own size (never below the picture's
// least size, so that its texts stay readable) and shows the tooltip the
// picture has for the point under the mouse.
#pragma once

#include <QWidget>
#include <memory>

#include "gui/picture.h"
#include "gui/results_data.h"

namespace ludrak {

class ReportPicture : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Homogeneity, Profiles, Cases, Compare, Silhouette };

  ReportPicture(Kind kind, const ResultsData& data, QWidget* parent = nullptr);
  ~ReportPicture() override;

  Kind kind() const { return kind_; }
  const Picture& picture() const { return *picture_; }
  // True when there is nothing to draw.
  bool isEmpty() const { return picture_->isEmpty(); }
  // The size the picture is drawn at without a window.
  QSize pictureSize() const { return picture_->naturalSize(font()); }
  // Call after the data changed.
  void dataChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Kind kind_;
  std::unique_ptr<Picture> picture_;
};

std::unique_ptr<Picture> makePicture(ReportPicture::Kind kind, const ResultsData& data);

}  // namespace ludrak
