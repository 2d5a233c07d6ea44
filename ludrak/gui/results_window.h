// The Results window: reads the results of the working folder (korveld.out
// with the labels of tessam.in, and memberships.csv, solutions.csv,
// profiles.csv, silhouettes.csv, cluster_counts.csv and patnums.txt where
// present) and shows five pictures: the homogeneity of every repetition per
// number of clusters, the profiles of a chosen reported solution as a heat
// map, its cases per cluster, the cross-table of two solutions, and the
// silhouette widths of the best solution of the chosen cluster count, and
// the cases of each cluster by id (Members). Save writes the memberships of
// the shown solution, Export the shown picture as PNG and SVG (the members
// as CSV), into the working folder under names the status line shows; no
// dialog opens. A missing or damaged report shows its reason on the status line and empty pictures.
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

#include "gui/report_pictures.h"
#include "gui/results_data.h"
#include "params/clustering_results.h"
#include "params/parameter_folder.h"

class QComboBox;
class QTreeWidget;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ludrak {

class MembersView;

class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ResultsWindow(ParameterFolder folder, QWidget* parent = nullptr);

  // Reads the files again and redraws; false when korveld.out could not be
  // read or holds no results.
  bool refresh();
  // Writes the picture of the current tab as <name>.png (at the chosen
  // multiple of its shown size) and <name>.svg.
  bool exportPicture();
  // Writes the memberships of the shown solution as
  // memberships-ncK-nrR.csv; false (and why on the status line) when they
  // are not known.
  bool saveMemberships();

  // The cluster counts of the homogeneity picture, and the reported
  // solutions one can choose.
  QList<int> clusterCounts() const;
  QComboBox* solutionChoice() const { return solutionChoice_; }
  QComboBox* itemOrderChoice() const { return itemOrderChoice_; }
  QComboBox* pngScaleChoice() const { return pngScaleChoice_; }
  // The solutions compared: the clusters of the first are the rows.
  QComboBox* compareRowsChoice() const { return compareRows_; }
  QComboBox* compareColumnsChoice() const { return compareColumns_; }
  QTabWidget* tabs() const { return tabs_; }
  // The Members tab's list of each cluster's cases.
  QTreeWidget* membersTree() const;
  const ResultsData& data() const { return data_; }
  const ReportPicture* picture(ReportPicture::Kind kind) const {
    return pictures_[static_cast<std::size_t>(kind)];
  }
  // The file names (without folder) of the current picture's export; on
  // the Members tab, that of the members table (written as .csv).
  QString exportBaseName() const;
  // The file name Save writes for the shown solution.
  QString membershipsFileName() const;

 signals:
  void statusChanged(const QString& text);
  void beepRequested();

 private:
  void chooseSolution(int index);
  void chooseComparison();
  void fillComparisonChoices();
  void clear();
  void redraw();
  // Null on the Members tab.
  const ReportPicture* currentPicture() const;
  bool exportMembers();

  ParameterFolder folder_;
  std::optional<ClusteringResults> results_;
  ResultsData data_;
  QComboBox* solutionChoice_;
  QComboBox* itemOrderChoice_;
  QComboBox* pngScaleChoice_;
  QComboBox* compareRows_;
  QComboBox* compareColumns_;
  QLabel* notes_;  // the tables beside the report that are not used, and why
  QPushButton* refreshButton_;
  QPushButton* saveButton_;
  QPushButton* exportButton_;
  QTabWidget* tabs_;
  static constexpr std::size_t kPictureKinds = 5;
  std::array<ReportPicture*, kPictureKinds> pictures_{};
  MembersView* members_ = nullptr;
};

}  // namespace ludrak
