// How edits and user text are shown in messages: I5, F5.2, A80, 'text',
// and record or format text with control characters masked.
#pragma once

#include <string>
#include <string_view>

#include "data_edit.h"
#include "recordio/items.h"

namespace recordio {

std::string describeEdit(const DataEdit& edit);
std::string describeEdit(const LiteralEdit& edit);

// "an integer", "a real" or "a character item".
std::string itemName(ItemKind kind);

// text for an error line: control characters become "?", so a stray CR or
// tab in a record or a format cannot break the line the user reads.
std::string printable(std::string_view text);

}  // namespace recordio
