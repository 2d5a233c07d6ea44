// The file a name stands for once its symbolic links are followed. A file
// that is a link (to a file shared between analyses, say) is replaced where
// the link points, so the link and every other link to that file see the
// new content; the link itself stays a link.
//
// A link is followed only when it belongs to the user running the program
// or to the owner of the folder that holds it. Anyone else who may write
// that folder (another member of a shared folder's group) could have put
// it there to make the program read or overwrite a file of the user's own,
// elsewhere; the kernel refuses such links only in sticky folders that
// everyone may write, so the suite applies that rule in every folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace safefiles {

// A link that is not followed, and the user it belongs to.
struct ForeignLink {
  std::filesystem::path link;
  uid_t owner = 0;
};

// Where a name's links end, or why they were not followed.
struct LinkEnd {
  // The path at the end of the links; it need not exist. Empty when error
  // is set.
  std::optional<std::filesystem::path> path;
  int error = 0;  // EACCES when a link of someone else stopped the walk
  std::optional<ForeignLink> foreignLink;
};

// Follows name's links one after the other (a relative link counts from
// the folder that holds it). A name that is no link at all is its own end.
// A loop of links or a link that cannot be read gives its errno value.
LinkEnd followLinks(const std::filesystem::path& name);

// The same as a path alone: empty, with error set, where followLinks gives
// no path.
std::optional<std::filesystem::path> fileAtEndOfLinks(const std::filesystem::path& name,
                                                      int& error);

// Why name was refused, as the end of a sentence that starts with name:
// "is a symbolic link of user bob (uid 1001), who is neither ...".
std::string foreignLinkReason(const std::filesystem::path& name, const ForeignLink& link);

}  // namespace safefiles
