// The new contents that exist at this moment, in a fixed table that a
// signal handler may walk: a process ended by a signal removes them before
// it goes, instead of leaving hidden files behind.
#pragma once

#include <string>

namespace safefiles {

// Enters path into the table before the file is made; returns its slot, or
// -1 when the table is full or the path too long (the file is then made all
// the same, and a later run's sweep of the folder removes it if it stays).
int rememberTemporary(const std::string& path) noexcept;

// Takes the slot out of the table once the file is gone or renamed; -1 is
// ignored.
void forgetTemporary(int slot) noexcept;

// Removes every file in the table. Async-signal-safe: no allocation, no
// lock, unlink only.
void removeRememberedTemporaries() noexcept;

}  // namespace safefiles
