// The label lines of the TESSAM form's variables in a two-column table.
#include "gui/variable_labels_window.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/tessam_form.h"
#include "params/tessam_parameters.h"

namespace ludrak {
namespace {

constexpr int kLabelColumn = 0;
constexpr int kPrintedColumn = 1;

// The printed label between bars, so that its trailing blanks show.
QString printedText(const QString& line) {
  return QLatin1Char('|') + QString::fromStdString(printedLabel(line.toStdString())) +
         QLatin1Char('|');
}

}  // namespace

VariableLabelsWindow::VariableLabelsWindow(TessamForm* form, QWidget* parent)
    : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("VariableLabels"));
  setWindowTitle(QStringLiteral("Variable labels"));
  auto* column = new QVBoxLayout(this);
  auto* note = new QLabel(
      QStringLiteral("One label line per variable of the TESSAM form; written with TESSAM.IN."),
      this);
  note->setWordWrap(true);
  column->addWidget(note);

  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("LabelTable"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Label line"), QStringLiteral("tessam prints")});
  table_->horizontalHeader()->setSectionResizeMode(kLabelColumn, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(kPrintedColumn, QHeaderView::ResizeToContents);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  column->addWidget(table_, 1);

  connect(form_, &TessamForm::labelsChanged, this, &VariableLabelsWindow::refill);
  connect(table_, &QTableWidget::itemChanged, this, &VariableLabelsWindow::labelEdited);
  refill();
}

void VariableLabelsWindow::refill() {
  if (filling_) return;
  filling_ = true;
  const auto& labels = form_->labels();
  const int rows = static_cast<int>(std::min<std::size_t>(form_->variableCount(), kMaxRows));
  table_->setRowCount(rows);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int row = 0; row < rows; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const QString line =
        index < labels.size() ? QString::fromStdString(labels[index]) : QString::number(row + 1);
    auto* label = new QTableWidgetItem(line);
    // A number the editor fills in, not a label line of the file, is grey.
    if (index >= labels.size()) label->setForeground(palette().color(QPalette::PlaceholderText));
    table_->setItem(row, kLabelColumn, label);
    auto* printed = new QTableWidgetItem(printedText(line));
    printed->setFlags(Qt::ItemIsEnabled);
    printed->setFont(fixed);
    table_->setItem(row, kPrintedColumn, printed);
  }
  filling_ = false;
}

void VariableLabelsWindow::labelEdited(QTableWidgetItem* item) {
  if (filling_ || item->column() != kLabelColumn) return;
  std::vector<std::string> labels = form_->labels();
  const auto index = static_cast<std::size_t>(item->row());
  // Variables before the edited one keep what the file would get.
  while (labels.size() <= index) labels.push_back(std::to_string(labels.size() + 1));
  labels[index] = item->text().toStdString();
  filling_ = true;
  form_->setLabels(std::move(labels));
  item->setForeground(palette().color(QPalette::Text));
  table_->item(item->row(), kPrintedColumn)->setText(printedText(item->text()));
  filling_ = false;
}

}  // namespace ludrak
