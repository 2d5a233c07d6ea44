// Name resolution and whole-file replacement in a folder of parameter files.
#include "params/parameter_folder.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace ludrak {
namespace {
namespace fs = std::filesystem;

class ParameterFolderTest : public ludrak_test::TemporaryFolderTest {
 protected:
  std::vector<std::string> names() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(ParameterFolderTest, ResolvesToTheFileTheConsoleProgramsOpen) {
  // The programs open tessam.in: that name when it exists, else the one file
  // matching it ignoring case. The editor must reach the same file.
  const struct {
    std::vector<std::string> present;
    const char* resolved;
  } cases[] = {
      {{}, "TESSAM.IN"},
      {{"tessam.in"}, "tessam.in"},
      {{"Tessam.In"}, "Tessam.In"},
      {{"TESSAM.IN"}, "TESSAM.IN"},
      {{"TESSAM.IN", "tessam.in"}, "tessam.in"},
      {{"Tessam.In", "tessam.in"}, "tessam.in"},
      // Several matches and none exact: the programs find no file, and the
      // editor keeps to its own name rather than pick one of them.
      {{"TESSAM.IN", "Tessam.In"}, "TESSAM.IN"},
      {{"TeSSam.in", "Tessam.In"}, "TESSAM.IN"},
  };
  for (const auto& c : cases) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    for (const std::string& name : c.present) put(name, "x");
    EXPECT_EQ(ParameterFolder(folder_).resolve("TESSAM.IN"), folder_ / c.resolved)
        << ::testing::PrintToString(c.present);
  }
  EXPECT_EQ(ParameterFolder(folder_).resolve("KORVELD.IN"), folder_ / "KORVELD.IN");
}

TEST_F(ParameterFolderTest, ReadsTheFileItResolvesTo) {
  ParameterFolder folder(folder_);
  EXPECT_FALSE(folder.read("KORVELD.IN").has_value());
  put("korveld.in", std::string("a\r\nb\0c", 6));
  EXPECT_EQ(folder.read("KORVELD.IN"), std::string("a\r\nb\0c", 6));
  fs::create_directory(folder_ / "TESSAM.IN");
  EXPECT_FALSE(folder.read("TESSAM.IN").has_value());
}

TEST_F(ParameterFolderTest, ReadsParameterFilesOfAtMostOneMebibyteAndRegularFilesOnly) {
  ParameterFolder folder(folder_);
  put("TESSAM.IN", std::string(kMaxParameterFileBytes, 'x'));
  ParameterFileReading reading = folder.readParameterFile("TESSAM.IN");
  ASSERT_TRUE(reading.text.has_value());
  EXPECT_EQ(reading.text->size(), kMaxParameterFileBytes);
  EXPECT_FALSE(reading.tooLarge);

  put("TESSAM.IN", std::string(kMaxParameterFileBytes + 1, 'x'));
  reading = folder.readParameterFile("TESSAM.IN");
  EXPECT_FALSE(reading.text.has_value());
  EXPECT_TRUE(reading.tooLarge);

  // A FIFO without a writer would block the editor at start-up; it is no
  // parameter file, and reading it gives nothing at once.
  ASSERT_EQ(::mkfifo((folder_ / "korveld.in").c_str(), 0600), 0);
  reading = folder.readParameterFile("KORVELD.IN");
  EXPECT_FALSE(reading.text.has_value());
  EXPECT_FALSE(reading.tooLarge);
  EXPECT_FALSE(folder.read("KORVELD.IN").has_value());
}

TEST_F(ParameterFolderTest, ReplaceCreatesTheUpperCaseNameWhenNoneExists) {
  ParameterFolder folder(folder_);
  ASSERT_TRUE(folder.replace("TESSAM.IN", "first\r\n"));
  ASSERT_TRUE(folder.replace("TESSAM.IN", "second\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});
  EXPECT_EQ(content("TESSAM.IN"), "second\r\n");
}

TEST_F(ParameterFolderTest, ReplaceKeepsTheNameAndPermissionsOfAnExistingFile) {
  put("korveld.in", "a much longer old content\r\n");
  fs::permissions(folder_ / "korveld.in", fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::group_write);
  ParameterFolder folder(folder_);
  ASSERT_TRUE(folder.replace("KORVELD.IN", "new\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"korveld.in"});
  EXPECT_EQ(content("korveld.in"), "new\r\n");
  EXPECT_EQ(fs::status(folder_ / "korveld.in").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::group_write);
}

// Users and groups made up for the tests: root may take any numbers.
constexpr uid_t kOwner = 61017;
constexpr uid_t kMember = 61018;
constexpr gid_t kSharedGroup = 61019;
constexpr gid_t kMembersOwnGroup = 61020;

// Replaces the file as kMember, whose own group comes first, in a child
// process; whether the replacement succeeded, or nothing when the child
// could not become kMember.
std::optional<bool> replaceAsMember(const ParameterFolder& folder, std::string_view name,
                                    std::string_view bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    const gid_t groups[] = {kMembersOwnGroup, kSharedGroup};
    if (::setgroups(2, groups) != 0 || ::setgid(kMembersOwnGroup) != 0 || ::setuid(kMember) != 0) {
      ::_exit(2);
    }
    ::_exit(folder.replace(name, bytes) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

// In a folder shared by a group, another member's save must not take the
// file from its owner: a new file would be the member's, in the member's
// own group, where the owner might no longer read it.
TEST_F(ParameterFolderTest, ASaveByAnotherMemberOfTheGroupKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can save as other users";
  put("TESSAM.IN", "the owner's\r\n");
  const fs::path file = folder_ / "TESSAM.IN";
  ASSERT_EQ(::chown(folder_.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(folder_.c_str(), 0770), 0);
  ASSERT_EQ(::chown(file.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  const std::optional<bool> saved =
      replaceAsMember(ParameterFolder(folder_), "TESSAM.IN", "new\r\n");
  if (!saved) GTEST_SKIP() << "cannot act as another user here";
  EXPECT_TRUE(*saved);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(content("TESSAM.IN"), "new\r\n");
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_EQ(after.st_mode & 07777, 0660u);
  EXPECT_EQ(after.st_ino, before.st_ino);  // written in place
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});

  // Saved by its owner's side (root may keep any owner): replaced whole, the
  // owner and group kept all the same.
  ASSERT_TRUE(ParameterFolder(folder_).replace("TESSAM.IN", "newer\r\n"));
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(content("TESSAM.IN"), "newer\r\n");
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_NE(after.st_ino, before.st_ino);
}

TEST_F(ParameterFolderTest, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  put("TESSAM.IN", "old\r\n");
  fs::permissions(folder_ / "TESSAM.IN", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(ParameterFolder(folder_).replace("TESSAM.IN", "new\r\n"));
  EXPECT_EQ(content("TESSAM.IN"), "old\r\n");
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});
}

// A link that neither the user running ludrak nor the folder's owner made
// (another member of a shared folder's group may plant one) is not written
// through, and the reason names its owner.
TEST_F(ParameterFolderTest, ALinkOfAnotherUserIsRefusedWithItsReason) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link another owner";
  put("private.txt", "private\r\n");
  const fs::path shared = folder_ / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), 61017, 61019), 0);
  for (const char* name : {"KORVELD.IN", "memberships-nc2-nr1.csv"}) {
    SCOPED_TRACE(name);
    fs::create_symlink(folder_ / "private.txt", shared / name);
    ASSERT_EQ(::lchown((shared / name).c_str(), 61018, 61019), 0);
    std::string failure;
    EXPECT_FALSE(ParameterFolder(shared).replace(name, "new\r\n", &failure));
    EXPECT_EQ(failure.rfind("is a symbolic link of ", 0), 0u) << failure;
    EXPECT_NE(failure.find("uid 61018"), std::string::npos) << failure;
    EXPECT_FALSE(ParameterFolder(shared).replaceExactly(name, "new\r\n"));
  }
  EXPECT_EQ(content("private.txt"), "private\r\n");
}

TEST_F(ParameterFolderTest, ReplacingALinkWritesThroughToItsTarget) {
  // The parameter files of several analyses may be links to one shared file:
  // writing through one of them changes that file, keeps its mode, and
  // leaves every link a link.
  const fs::path shared = folder_ / "shared";
  fs::create_directory(shared);
  put("shared/korveld.in", "old\r\n");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(shared / "korveld.in", mode);
  const fs::path analysis = folder_ / "analysis";
  fs::create_directory(analysis);
  fs::create_symlink("../shared/korveld.in", analysis / "hop");   // relative
  fs::create_symlink(analysis / "hop", analysis / "KORVELD.IN");  // absolute, to a link

  ASSERT_TRUE(ParameterFolder(analysis).replace("KORVELD.IN", "new\r\n"));
  EXPECT_TRUE(fs::is_symlink(analysis / "KORVELD.IN"));
  EXPECT_TRUE(fs::is_symlink(analysis / "hop"));
  EXPECT_EQ(content("shared/korveld.in"), "new\r\n");
  EXPECT_EQ(fs::status(shared / "korveld.in").permissions() & fs::perms::all, mode);
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(analysis), fs::directory_iterator()), 2);

  // A link to a file not yet there creates that file.
  fs::create_symlink("shared/tessam.in", folder_ / "TESSAM.IN");
  ASSERT_TRUE(ParameterFolder(folder_).replace("TESSAM.IN", "lines\r\n"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "TESSAM.IN"));
  EXPECT_EQ(content("shared/tessam.in"), "lines\r\n");
}

TEST_F(ParameterFolderTest, ALoopOfLinksIsNotReplaced) {
  fs::create_symlink("b", folder_ / "TESSAM.IN");
  fs::create_symlink("TESSAM.IN", folder_ / "b");
  EXPECT_FALSE(ParameterFolder(folder_).replace("TESSAM.IN", "lines\r\n"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "TESSAM.IN"));
  EXPECT_EQ(names(), (std::vector<std::string>{"TESSAM.IN", "b"}));
}

TEST_F(ParameterFolderTest, AFailedReplaceLeavesNothingBehind) {
  // A directory in the file's place cannot be replaced by a file.
  fs::create_directory(folder_ / "TESSAM.IN");
  ParameterFolder folder(folder_);
  EXPECT_FALSE(folder.replace("TESSAM.IN", "lines\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{"TESSAM.IN"});
  EXPECT_TRUE(fs::is_directory(folder_ / "TESSAM.IN"));

  ParameterFolder missing(folder_ / "no-such-folder");
  EXPECT_FALSE(missing.replace("TESSAM.IN", "lines\r\n"));
}

}  // namespace
}  // namespace ludrak
