// The icon of the frame and the forms, drawn in code so that the program
// needs no resource files.
#pragma once

#include <QIcon>

namespace ludrak {

QIcon frameIcon();

}  // namespace ludrak
