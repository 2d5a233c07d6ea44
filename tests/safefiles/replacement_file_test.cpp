// Replacements: the mode a new content gets, what becomes of a missing file
// and of a link to nothing, and the refusal where the owners would change.
#include "safefiles/replacement_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using safefiles::Refusal;
using safefiles::ReplacementFile;
using safefiles::WhenAbsent;

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Writes bytes as the new content of name and renames it onto the target.
bool replace(const fs::path& name, WhenAbsent whenAbsent, Refusal& refusal) {
  std::optional<ReplacementFile> file = ReplacementFile::create(name, whenAbsent, refusal);
  if (!file) return false;
  if (::write(file->fd(), "new", 3) != 3) return false;
  int error = 0;
  const int fd = file->moveOnto(error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::size_t entryCount(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplacementFile, KeepsTheModeOfTheFileItReplaces) {
  const test_support::ScratchFolder folder("safefiles-mode");
  for (const mode_t mode : {0600u, 0640u, 0664u, 0444u}) {
    SCOPED_TRACE(mode);
    folder.write("file", "old");
    ASSERT_EQ(::chmod((folder / "file").c_str(), mode), 0);
    Refusal refusal;
    ASSERT_TRUE(replace(folder / "file", WhenAbsent::refuse, refusal));
    EXPECT_EQ(folder.read("file"), "new");
    EXPECT_EQ(modeOf(folder / "file"), mode);
    EXPECT_EQ(entryCount(folder), 1u);
  }
}

TEST(ReplacementFile, WhenAbsentDecidesAboutMissingFilesAndLinksToNothing) {
  struct Case {
    WhenAbsent whenAbsent;
    bool linked;   // the name is a link to a file that does not exist
    bool created;  // the file is made
  };
  for (const Case& c :
       {Case{WhenAbsent::refuse, false, false}, Case{WhenAbsent::refuse, true, false},
        Case{WhenAbsent::createUnlessLinked, false, true},
        Case{WhenAbsent::createUnlessLinked, true, false}, Case{WhenAbsent::create, false, true},
        Case{WhenAbsent::create, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.whenAbsent) * 2 + c.linked);
    const test_support::ScratchFolder folder("safefiles-absent");
    if (c.linked) fs::create_symlink("target", folder / "name");
    const fs::path made = folder / (c.linked ? "target" : "name");
    Refusal refusal;
    EXPECT_EQ(replace(folder / "name", c.whenAbsent, refusal), c.created);
    EXPECT_EQ(fs::exists(made), c.created);
    EXPECT_EQ(refusal.linkToNothing, c.linked && c.whenAbsent == WhenAbsent::createUnlessLinked);
    EXPECT_EQ(fs::is_symlink(folder / "name"), c.linked);
    EXPECT_EQ(entryCount(folder), (c.linked ? 1u : 0u) + (c.created ? 1u : 0u));
    if (c.created) {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      EXPECT_EQ(modeOf(made), 0666u & ~mask);
    }
  }
}

// Another member of a shared folder's group: a new file would be the
// member's, in the member's own group; the replacement is refused so that
// the caller writes the file in place.
TEST(ReplacementFile, IsRefusedWhereTheNewFileCouldNotKeepTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other users";
  const test_support::ScratchFolder folder("safefiles-owners");
  folder.write("file", "old");
  ASSERT_EQ(::chown((folder / "file").c_str(), 61017, 61019), 0);
  ASSERT_EQ(::chmod((folder / "file").c_str(), 0660), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const gid_t groups[] = {61020, 61019};
    if (::setgroups(2, groups) != 0 || ::setgid(61020) != 0 || ::setuid(61018) != 0) ::_exit(3);
    Refusal refusal;
    const bool made =
        ReplacementFile::create(folder / "file", WhenAbsent::refuse, refusal).has_value();
    ::_exit(made ? 0 : refusal.ownersWouldChange ? 1 : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot act as another user here";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(folder.read("file"), "old");
  EXPECT_EQ(entryCount(folder), 1u);
}

}  // namespace
