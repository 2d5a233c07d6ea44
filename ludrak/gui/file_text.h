// The text of a parameter file line shown in a text box, and back. A file
// written in another encoding than UTF-8 (a Latin-1 é in a note) holds
// bytes that are no UTF-8; each is shown as a lone surrogate code unit
// (U+DC80 to U+DCFF, as Python's "surrogateescape" does), which no one can
// type, and turned back into its byte when the file is written. So a line
// the user leaves as it is goes back to the file byte for byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ludrak {

QString shownText(std::string_view fileBytes);
std::string fileBytes(const QString& shown);

}  // namespace ludrak
