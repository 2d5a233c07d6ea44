// Form2: the run parameters of the clustering program, read from and
// written to KORVELD.IN.
#pragma once

#include <array>

#include "gui/parameter_form.h"
#include "params/korveld_parameters.h"

class QButtonGroup;
class QLineEdit;

namespace ludrak {

class Check3D;
class Option3D;

class KorveldForm : public ParameterForm {
  Q_OBJECT
 public:
  explicit KorveldForm(ParameterFolder folder, QWidget* parent = nullptr);

  KorveldEntries entries() const;
  void setEntries(const KorveldEntries& entries);

 protected:
  bool loadFileText(std::string_view text) override;
  std::optional<std::string> fileText() const override;

 private:
  QLineEdit* casesBox_;          // Text8
  QLineEdit* variablesBox_;      // Text2
  QLineEdit* lowerClustersBox_;  // Text1
  QLineEdit* upperClustersBox_;  // Text3
  QLineEdit* stepBox_;           // Text4
  QLineEdit* repetitionsBox_;    // Text5
  QLineEdit* startCallBox_;      // Text6
  QLineEdit* formatBox_;         // Text7
  OutputChoice outputChoice_;
  std::array<Option3D*, kDistanceCount> distanceButtons_;  // Option3D4(0..4), index = IDIST
  QButtonGroup* distanceGroup_;
  Check3D* saveSolution_;  // Check3D1
};

}  // namespace ludrak
