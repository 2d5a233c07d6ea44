// The error stop of a console program.
//
// Each program's main catches RecordError, closes its units (so every record
// written stays written) and calls reportErrorStop, then returns exit status
// 1. A normal end prints nothing and returns 0.
#pragma once

#include "recordio/record_error.h"

namespace recordio {

// Writes "*ERR* XX-NN message" followed by CR LF to standard output.
void reportErrorStop(const RecordError& error);

}  // namespace recordio
