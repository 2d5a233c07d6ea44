// What becomes of the new contents when a program is interrupted.
//
// Ctrl+C (SIGINT), kill (SIGTERM) and a closed terminal (SIGHUP) end a
// program at any statement. Once this is in force, such a signal first
// removes every new content the program is writing beside a file (see
// ReplacementFile), then ends the program as the signal would have without
// it, so the exit status still shows the signal. A signal the program was
// started to ignore (nohup, a background job) stays ignored, and one that
// something else in the process already handles keeps its handler.
#pragma once

namespace safefiles {

void removeTemporariesOnTerminatingSignals();

}  // namespace safefiles
