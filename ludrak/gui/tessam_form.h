// Form1: the run parameters of the pattern counting program, read from and
// written to TESSAM.IN.
#pragma once

#include "gui/parameter_form.h"
#include "params/tessam_parameters.h"

class QButtonGroup;
class QLineEdit;

namespace ludrak {

class Option3D;

class TessamForm : public ParameterForm {
  Q_OBJECT
 public:
  explicit TessamForm(ParameterFolder folder, QWidget* parent = nullptr);

  TessamEntries entries() const;
  void setEntries(const TessamEntries& entries);

  bool load() override;
  void writeFile() override;

 private:
  QLineEdit* casesBox_;         // Text2
  QLineEdit* variablesBox_;     // Text5
  QLineEdit* missingBox_;       // Text3
  QLineEdit* minimumCountBox_;  // Text4
  QLineEdit* formatBox_;        // Text1
  Option3D* fullOutput_;        // Option3D1
  Option3D* abridgedOutput_;    // Option3D2
  QButtonGroup* outputGroup_;
};

}  // namespace ludrak
