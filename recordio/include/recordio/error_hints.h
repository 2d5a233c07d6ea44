// Hints that follow an error line when its cause is a common slip in the
// text of a fixed-column file: a byte-order mark, old Mac line ends (CR
// alone), commas or tabs between the values.
//
// The error line says what went wrong and where; a hint says what the user
// most likely did and how to mend it. The decision is a pure function of the
// error's facts (never of its message) and of what the start of the file
// they name holds; lookAtFile is the one place that reads the file.
#pragma once

#include <string>
#include <string_view>

#include "recordio/record_error.h"

namespace recordio {

// What the start of a file holds that fixed-column reading trips over.
struct FileLook {
  bool byteOrderMark = false;       // starts with the UTF-8 byte-order mark
  bool loneCarriageReturn = false;  // a CR not followed by LF ends a line
};

FileLook lookAtBytes(std::string_view bytes);

// Looks at the first 64 KiB of the file; an unreadable file, and anything
// but a regular file (a FIFO, a device), shows nothing.
FileLook lookAtFile(const std::string& name);

// The hint for an error caused by the text of a fixed-column file, without
// "hint: "; empty when no such cause is plain.
std::string fixedColumnHint(const RecordError& error, const FileLook& look);

// The hint for a file of a run that does not exist but is one the program
// writes: program needs it to exist all the same.
std::string createEmptyHint(std::string_view file, std::string_view program);

// Writes the hint with writeHint of the error stop; nothing for an empty text.
void writeHintIfAny(const std::string& text);

}  // namespace recordio
