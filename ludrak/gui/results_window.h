// The Results window: reads korveld.out (and the labels of tessam.in) of the
// working folder and shows three pictures, the lowest homogeneity per number
// of clusters, the cluster profiles of a chosen reported solution as a heat
// map, and its cases per cluster. Export writes the shown picture as PNG and
// SVG into the working folder, under names the status line shows; no dialog
// opens. A missing or damaged report shows its reason on the status line and
// empty pictures.
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

#include "gui/report_pictures.h"
#include "params/clustering_report.h"
#include "params/parameter_folder.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace ludrak {

class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ResultsWindow(ParameterFolder folder, QWidget* parent = nullptr);

  // Reads the files again and redraws; false when korveld.out could not be
  // read or holds no results.
  bool refresh();
  // Writes the picture of the current tab as <name>.png and <name>.svg.
  bool exportPicture();

  // The cluster counts of the homogeneity curve, and the reported solutions
  // one can choose.
  QList<int> clusterCounts() const;
  QComboBox* solutionChoice() const { return solutionChoice_; }
  QTabWidget* tabs() const { return tabs_; }
  const ResultsData& data() const { return data_; }
  // The file names (without folder) of the current picture's export.
  QString exportBaseName() const;

 signals:
  void statusChanged(const QString& text);
  void beepRequested();

 private:
  void chooseSolution(int index);
  void clear();
  void redraw();

  ParameterFolder folder_;
  std::optional<ClusteringReport> report_;
  ResultsData data_;
  QComboBox* solutionChoice_;
  QPushButton* refreshButton_;
  QPushButton* exportButton_;
  QTabWidget* tabs_;
  std::array<ReportPicture*, 3> pictures_;
};

}  // namespace ludrak
