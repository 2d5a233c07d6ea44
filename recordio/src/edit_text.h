// How an edit item is shown in messages: I5, F5.2, A80, 'text', ...
#pragma once

#include <string>

#include "recordio/detail/edit_item.h"

namespace recordio {

std::string describeEdit(const EditItem& item);

}  // namespace recordio
