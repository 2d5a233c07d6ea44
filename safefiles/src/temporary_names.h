// The names of the new contents the suite writes beside a file: hidden, made
// from the file's own name, a fixed word and random letters, so that no one
// can guess one in advance and a later run can tell them from anything else
// in a folder.
#pragma once

#include <string>
#include <string_view>

namespace safefiles {

// ".<fileName>.partial-" and ten random letters or digits.
std::string temporaryName(std::string_view fileName);

// Whether entry is a name temporaryName could give for fileName.
bool isTemporaryNameOf(std::string_view entry, std::string_view fileName);

}  // namespace safefiles
