// The file a name stands for once its symbolic links are followed. A file
// that is a link (to a file shared between analyses, say) is replaced where
// the link points, so the link and every other link to that file see the
// new content; the link itself stays a link.
#pragma once

#include <filesystem>
#include <optional>

namespace safefiles {

// The path at the end of name's links, one link after the other (a
// relative link counts from the folder that holds it). The result need not
// exist: a link may point to nothing, and a name that is no link at all is
// its own end. Empty, with error set, for a loop of links or a link that
// cannot be read.
std::optional<std::filesystem::path> fileAtEndOfLinks(const std::filesystem::path& name,
                                                      int& error);

}  // namespace safefiles
