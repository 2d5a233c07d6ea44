// The common look of the 3-D option button and check box: a sunken
// indicator at the left, the caption after it with its access key
// underlined, a dotted focus mark around the caption.
#pragma once

class QAbstractButton;

namespace ludrak {

enum class Indicator { OptionCircle, CheckBox };

void paintIndicatorControl(QAbstractButton& button, Indicator indicator);

}  // namespace ludrak
