// How a message names a user: by the name the system knows and the number,
// or by the number alone.
#pragma once

#include <sys/types.h>

#include <string>

namespace safefiles {

// "user alice (uid 1000)", or "uid 61018" for a number without a name.
std::string describeUser(uid_t user);

}  // namespace safefiles
