// Form1: the run parameters of the pattern counting program, read from and
// written to TESSAM.IN.
#pragma once

#include "gui/parameter_form.h"
#include "params/tessam_parameters.h"

class QLineEdit;

namespace ludrak {

class TessamForm : public ParameterForm {
  Q_OBJECT
 public:
  explicit TessamForm(ParameterFolder folder, QWidget* parent = nullptr);

  TessamEntries entries() const;
  void setEntries(const TessamEntries& entries);

  // The label lines of the variables, as read from TESSAM.IN or edited.
  const std::vector<std::string>& labels() const { return labels_; }
  void setLabels(std::vector<std::string> labels);
  // The number of variables the box holds now, as the file would count
  // its label lines (0 when it is too large to write).
  std::size_t variableCount() const;

 signals:
  // The labels were read anew or the number of variables changed.
  void labelsChanged();

 protected:
  bool loadFileText(std::string_view text) override;
  std::optional<std::string> fileText() const override;

 private:
  QLineEdit* casesBox_;         // Text2
  QLineEdit* variablesBox_;     // Text5
  QLineEdit* missingBox_;       // Text3
  QLineEdit* minimumCountBox_;  // Text4
  QLineEdit* formatBox_;        // Text1
  OutputChoice outputChoice_;
  std::vector<std::string> labels_;  // the label lines, edited in their own window
};

}  // namespace ludrak
