// Filling the tree of clusters and their cases.
#include "gui/members_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "params/case_members.h"

namespace ludrak {

MembersView::MembersView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 4, 0, 0);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("MembersHeading"));
  heading_->setWordWrap(true);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("MembersTree"));
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({QStringLiteral("cluster / id"), QStringLiteral("case")});
  tree_->setUniformRowHeights(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree_->header()->setStretchLastSection(false);
  column->addWidget(heading_);
  column->addWidget(tree_, 1);
}

void MembersView::show(const ResultsData& data) {
  tree_->clear();
  if (!data.solution) {
    heading_->setText(QStringLiteral("No solution shown."));
    return;
  }
  if (!data.shownMemberships) {
    heading_->setText(kNoMembershipsAdvice);
    return;
  }
  heading_->setText(QStringLiteral("Members of %1, by %2.")
                        .arg(solutionTitle(*data.solution), data.caseNames.hasIds()
                                                                ? QStringLiteral("id")
                                                                : QStringLiteral("case number")));
  const auto clusters = casesOfClusters(*data.shownMemberships);
  QList<QTreeWidgetItem*> branches;
  for (std::size_t k = 0; k < clusters.size(); ++k) {
    auto* branch = new QTreeWidgetItem(
        {QStringLiteral("cluster %1 (%2 cases)").arg(k + 1).arg(clusters[k].size())});
    for (const int c : clusters[k]) {
      // A line break inside an id would split its row.
      QString id = QString::fromStdString(data.caseNames.of(c));
      for (const QChar breaking : {QLatin1Char('\n'), QLatin1Char('\r')})
        id.replace(breaking, QLatin1Char(' '));
      auto* member = new QTreeWidgetItem({id, QString::number(c)});
      member->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
      branch->addChild(member);
    }
    branches.append(branch);
  }
  tree_->addTopLevelItems(branches);
  tree_->expandAll();
  tree_->resizeColumnToContents(1);
}

}  // namespace ludrak
