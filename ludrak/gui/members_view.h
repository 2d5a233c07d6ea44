// The Members tab of the Results window: the cases of every cluster of the
// shown solution, named by their ids (their numbers where memberships.csv
// has none), one branch per cluster. Where the cases' clusters are not
// known it says what to run instead.
#pragma once

#include <QWidget>

#include "gui/results_data.h"

class QLabel;
class QTreeWidget;

namespace ludrak {

class MembersView : public QWidget {
  Q_OBJECT
 public:
  explicit MembersView(QWidget* parent = nullptr);

  // Shows the members of the solution data shows; call after it changed.
  void show(const ResultsData& data);
  QTreeWidget* tree() const { return tree_; }

 private:
  QLabel* heading_;
  QTreeWidget* tree_;
};

}  // namespace ludrak
