// Links in a folder that others may write: a link is followed when it
// belongs to the user who follows it or to the folder's owner, and is
// refused otherwise by every way a file is looked at, replaced or updated,
// whether it is the name itself or a link further on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "safefiles/link_target.h"
#include "safefiles/regular_file.h"
#include "safefiles/replacement_file.h"
#include "safefiles/whole_file_update.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Users made up for the test: root may give files any owner.
constexpr uid_t kFolderOwner = 61017;
constexpr uid_t kOtherMember = 61018;
constexpr gid_t kSharedGroup = 61019;

// A folder of the owner that the group may write, holding a private file
// of the user running the test elsewhere.
struct SharedFolder {
  test_support::ScratchFolder folder{"safefiles-shared"};
  test_support::ScratchFolder privateFolder{"safefiles-private"};

  SharedFolder() {
    privateFolder.write("secret", "secret");
    fs::create_directory(folder / "shared");
    EXPECT_EQ(::chown((folder / "shared").c_str(), kFolderOwner, kSharedGroup), 0);
    EXPECT_EQ(::chmod((folder / "shared").c_str(), 02770), 0);
  }
  // A link at name in the shared folder to the private file, of owner.
  fs::path plant(const std::string& name, uid_t owner) const {
    const fs::path link = folder / "shared" / name;
    fs::create_symlink(privateFolder / "secret", link);
    EXPECT_EQ(::lchown(link.c_str(), owner, kSharedGroup), 0);
    return link;
  }
};

TEST(ForeignLink, OnlyTheLinksOfTheUserOrOfTheFoldersOwnerAreFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link another owner";
  struct Case {
    const char* name;
    uid_t owner;
    bool followed;
  };
  const SharedFolder shared;
  for (const Case& c : {Case{"mine", ::geteuid(), true}, Case{"owners", kFolderOwner, true},
                        Case{"members", kOtherMember, false}}) {
    SCOPED_TRACE(c.name);
    const fs::path link = shared.plant(c.name, c.owner);
    const safefiles::LinkEnd end = safefiles::followLinks(link);
    EXPECT_EQ(end.path.has_value(), c.followed);
    EXPECT_EQ(end.foreignLink.has_value(), !c.followed);

    const int fd = safefiles::openRegularFile(link);
    EXPECT_EQ(fd >= 0, c.followed);
    if (fd >= 0) ::close(fd);

    safefiles::UpdateFailure failure;
    auto update =
        safefiles::WholeFileUpdate::prepare(link, "new", safefiles::WhenAbsent::refuse, failure);
    EXPECT_EQ(update.has_value(), c.followed);
    if (update) {
      ASSERT_TRUE(update->commit(failure)) << failure.reason;
      shared.privateFolder.write("secret", "secret");
    } else {
      // The system may know the made-up user by a name, given before the uid.
      EXPECT_EQ(failure.reason.rfind("is a symbolic link of ", 0), 0u) << failure.reason;
      EXPECT_NE(failure.reason.find("uid 61018, who is neither the user running this program nor "
                                    "the owner of its folder: such a link is not followed"),
                std::string::npos)
          << failure.reason;
    }
    safefiles::Refusal refusal;
    EXPECT_EQ(safefiles::ReplacementFile::create(link, safefiles::WhenAbsent::refuse, refusal)
                  .has_value(),
              c.followed);
    EXPECT_EQ(refusal.foreignLink.has_value(), !c.followed);
    EXPECT_TRUE(fs::is_symlink(link));
  }
  EXPECT_EQ(shared.privateFolder.read("secret"), "secret");
}

// The user's own link leads to a link that another member put into a
// folder of the owner: the walk stops there and names that link.
TEST(ForeignLink, AForeignLinkFurtherOnStopsTheWalk) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link another owner";
  const SharedFolder shared;
  const fs::path planted = shared.plant("planted", kOtherMember);
  fs::create_symlink(planted, shared.folder / "mine");

  safefiles::UpdateFailure failure;
  EXPECT_FALSE(safefiles::WholeFileUpdate::prepare(shared.folder / "mine", "new",
                                                   safefiles::WhenAbsent::refuse, failure));
  EXPECT_EQ(failure.error, EACCES);
  EXPECT_EQ(failure.reason.rfind("leads to the symbolic link " + planted.string() + " of ", 0), 0u)
      << failure.reason;
  EXPECT_EQ(shared.privateFolder.read("secret"), "secret");
}

}  // namespace
