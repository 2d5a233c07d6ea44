// The formatted record I/O library: numbered unit files of text records,
// record formats in FORTRAN 77 FORMAT notation, formatted input and
// output, and the error line that ends a run.
#pragma once

#include "recordio/error_codes.h"
#include "recordio/format_spec.h"
#include "recordio/items.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"
#include "recordio/run_stop.h"
#include "recordio/unit_table.h"
