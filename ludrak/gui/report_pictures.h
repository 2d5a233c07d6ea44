// The three pictures of the results window, each drawn by one function on
// any painter, so that the screen, the PNG and the SVG files show the same:
// the lowest homogeneity per number of clusters, the code-1 percentages of a
// solution's clusters as a heat map, and the cases per cluster. A value the
// report printed as asterisks is drawn as missing (hatched), never as 0.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "params/clustering_report.h"

class QPainter;

namespace ludrak {

// What the pictures show; the results window owns it.
struct ResultsData {
  std::vector<LowestHomogeneity> curve;
  std::optional<ReportedSolution> solution;  // the chosen reported solution
  QStringList variableLabels;                // variable j at index j - 1
};

class ReportPicture : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Homogeneity, Profiles, Cases };

  ReportPicture(Kind kind, const ResultsData& data, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  // True when there is nothing to draw (no report, or no chosen solution).
  bool isEmpty() const;
  // The size the picture is exported at.
  QSize pictureSize() const;
  // The least size it is readable at on the screen.
  QSize screenSize() const;
  void draw(QPainter& painter, const QRectF& area) const;
  // Call after the data changed.
  void dataChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title() const;
  QSize layoutSize() const;  // what the drawing needs, the title aside
  void drawCurve(QPainter& painter, const QRectF& area) const;
  void drawProfiles(QPainter& painter, const QRectF& area) const;
  void drawCases(QPainter& painter, const QRectF& area) const;

  Kind kind_;
  const ResultsData& data_;
};

// A short title of a reported solution: "3 clusters, NR 8, homogeneity 28.815".
QString solutionTitle(const ReportedSolution& solution);

}  // namespace ludrak
