// The fonts of the frame and the forms: "MS Sans Serif" 8.25 pt where it is
// installed, otherwise the platform's sans-serif font at the same size.
#pragma once

#include <QFont>

namespace ludrak {

QFont regularFont();  // panels and labels
QFont boldFont();     // the forms and the controls that take the form's font

}  // namespace ludrak
