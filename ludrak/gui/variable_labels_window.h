// The Variable labels window: the label line of every variable, as TESSAM.IN
// holds it (read at start-up, written with the TESSAM form), editable, with
// the 8 characters that tessam prints of it beside. A variable without a
// label line shows the number the file would get.
#pragma once

#include <QWidget>

class QTableWidget;
class QTableWidgetItem;

namespace ludrak {

class TessamForm;

class VariableLabelsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit VariableLabelsWindow(TessamForm* form, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }

  // So many rows at most; a number of variables beyond any program's tables
  // is a slip, and its labels are numbers anyway.
  static constexpr int kMaxRows = 999;

 private:
  void refill();
  void labelEdited(QTableWidgetItem* item);

  TessamForm* form_;
  QTableWidget* table_;
  bool filling_ = false;
};

}  // namespace ludrak
