// The working folder of a console program's run. It is locked for the run's
// whole time, so that two runs (of either program) never write into one
// folder at once: a second run waits and says so once on standard error,
// naming the run it waits for where the system tells; when its wait runs
// out (an hour, or the seconds of FOLDER_LOCK_WAIT) it says so and does
// not run. Under the lock, the new contents an earlier run left behind when
// it was killed outright are removed.
#pragma once

#include <span>

#include "recordio/unit_table.h"
#include "safefiles/folder_lock.h"

namespace recordio {

class RunFolder {
 public:
  // Locks the current folder (waiting for another run), then removes the
  // leftover new contents of the files the run replaces: those of its units
  // and the tables it replaces whole without a unit.
  RunFolder(std::span<const UnitAssignment> files, std::span<const char* const> tableFiles);

  // The wait for another run ran out: the run must not start.
  bool gaveUp() const { return lock_.gaveUp(); }

 private:
  safefiles::FolderLock lock_;
};

}  // namespace recordio
