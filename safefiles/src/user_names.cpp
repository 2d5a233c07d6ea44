// The name from the system's user database (getpwuid_r, so that no other
// lookup's buffer is overwritten).
#include "user_names.h"

#include <pwd.h>

#include <vector>

namespace safefiles {

std::string describeUser(uid_t user) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return "user " + std::string(found->pw_name) + " (uid " + std::to_string(user) + ")";
  }
  return "uid " + std::to_string(user);
}

}  // namespace safefiles
