// The hint line that follows the error line of a counting run when the
// error has a common cause.
#pragma once

#include <string>

#include "recordio/error_hints.h"
#include "recordio/record_error.h"

namespace tessam {

// The hint for error, without "hint: "; look is what the start of the file
// the error names holds. Empty when no cause is plain.
std::string runHint(const recordio::RecordError& error, const recordio::FileLook& look);

}  // namespace tessam
