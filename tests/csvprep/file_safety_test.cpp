// csvprep in a folder others can write to: a link planted where its new
// files go is never followed; the files keep their modes, owners, groups
// and links; no file is made through a link to nothing; and a member of
// the folder's group leaves the owner's files the owner's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "limited_run.h"
#include "reachable_programs.h"
#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using test_support::readFile;
using test_support::ScratchFolder;
using test_support::writeFile;

const std::string kAnswers = "a,b\n1,0\n";
const std::string kTessamDat = " 1 0 1.00\r\n";

limited::Outcome csvprep(const fs::path& folder, limited::Limits limits = {}) {
  limits.arguments = {"answers.csv"};
  return limited::run(folder, CSVPREP_PROGRAM, limits);
}

// Every entry of the folder, links and hidden files too.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// With getrandom() giving zeros, the names csvprep picks for its new files
// are known in advance: each is the only one it can pick, so a link
// planted there is at every name it could use.
limited::Limits withForeseenNames() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  limited::Limits limits;
  limits.environment = {
      "LD_PRELOAD=" + std::string(FAILING_CALLS_LIBRARY), "RANDOM_BYTES_ZERO=1",
      "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
  return limits;
}

std::string foreseenName(const std::string& file) { return "." + file + ".partial-AAAAAAAAAA"; }

TEST(CsvprepFileSafety, LinkPlantedAtTheNameOfANewFileIsNeverFollowed) {
  const ScratchFolder folder("csvprep-planted");
  folder.write("answers.csv", kAnswers);
  ASSERT_EQ(csvprep(folder, withForeseenNames()).exitStatus, 0);
  EXPECT_EQ(folder.read("tessam.dat"), kTessamDat);

  const std::vector<std::vector<std::string>> plantings = {
      {"tessam.in"}, {"tessam.dat"}, {"korveld.in"}, {"tessam.in", "tessam.dat", "korveld.in"}};
  for (const std::vector<std::string>& planted : plantings) {
    SCOPED_TRACE(planted.back());
    for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"}) folder.write(name, "old");
    folder.write("private.txt", "secret");
    ASSERT_EQ(::chmod((folder / "private.txt").c_str(), 0600), 0);
    std::vector<std::string> expected = entries(folder);
    for (const std::string& file : planted) {
      fs::create_symlink("private.txt", folder / foreseenName(file));
      expected.push_back(foreseenName(file));
    }
    std::sort(expected.begin(), expected.end());

    const limited::Outcome refused = csvprep(folder, withForeseenNames());
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.standardError, "error: ./" + planted.front() +
                                         ": cannot get its new content beside it: File exists\n");
    EXPECT_EQ(folder.read("private.txt"), "secret");
    EXPECT_EQ(modeOf(folder / "private.txt"), 0600u);
    for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"}) {
      EXPECT_EQ(folder.read(name), "old") << name;
    }
    EXPECT_EQ(entries(folder), expected);
    for (const std::string& file : planted) fs::remove(folder / foreseenName(file));
  }
}

TEST(CsvprepFileSafety, KeepsModesGroupsAndLinks) {
  const ScratchFolder folder("csvprep-kept");
  folder.write("answers.csv", kAnswers);
  folder.write("tessam.dat", "private answers\r\n");
  ASSERT_EQ(::chmod((folder / "tessam.dat").c_str(), 0600), 0);
  fs::create_directory(folder / "shared");
  folder.write("shared/korveld.in", "old\r\n");
  ASSERT_EQ(::chmod((folder / "shared/korveld.in").c_str(), 0640), 0);
  fs::create_symlink("shared/korveld.in", folder / "korveld.in");
  folder.write("tessam.in", "old\r\n");
  ASSERT_EQ(::chmod((folder / "tessam.in").c_str(), 0664), 0);
  // Another group than the user's: only root may choose any.
  constexpr gid_t kOtherGroup = 61019;
  const bool groupChanged = ::chown((folder / "tessam.in").c_str(), -1, kOtherGroup) == 0;

  const limited::Outcome outcome = csvprep(folder);
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(folder.read("tessam.dat"), kTessamDat);
  EXPECT_EQ(modeOf(folder / "tessam.dat"), 0600u);
  EXPECT_TRUE(fs::is_symlink(folder / "korveld.in"));
  EXPECT_EQ(folder.read("shared/korveld.in"), "002 00001 02 05 01 10 0 1 1 01\r\n(I4,2I1)\r\n");
  EXPECT_EQ(modeOf(folder / "shared/korveld.in"), 0640u);
  EXPECT_EQ(modeOf(folder / "tessam.in"), 0664u);
  if (groupChanged) {
    struct stat status {};
    ASSERT_EQ(::stat((folder / "tessam.in").c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, kOtherGroup);
  }
  for (const std::string& name : entries(folder)) EXPECT_NE(name.front(), '.') << name;
  EXPECT_EQ(entries(folder / "shared"), std::vector<std::string>{"korveld.in"});
}

TEST(CsvprepFileSafety, MakesNoFileThroughALinkToNothing) {
  for (const char* name : {"tessam.dat", "clunum.txt"}) {
    SCOPED_TRACE(name);
    const ScratchFolder folder("csvprep-dangling");
    folder.write("answers.csv", kAnswers);
    fs::create_directory(folder / "elsewhere");
    fs::create_symlink(std::string("elsewhere/") + name, folder / name);
    const limited::Outcome refused = csvprep(folder);
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.standardError,
              std::string("error: ./") + name + ": is a link to ./elsewhere/" + name +
                  ", which does not exist; no file is made through a link\n");
    EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
    std::vector<std::string> expected = {"answers.csv", "elsewhere", name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder), expected);
  }
}

TEST(CsvprepFileSafety, AnotherMemberOfTheGroupWritesTheOwnersFilesInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run csvprep as other users";
  constexpr uid_t kOwner = 61017;
  constexpr uid_t kMember = 61018;
  constexpr gid_t kSharedGroup = 61019;
  constexpr gid_t kMembersOwnGroup = 61020;
  limited::Limits asMember;
  asMember.user = kMember;
  asMember.groups = {kMembersOwnGroup, kSharedGroup};
  // The build folder may be one the member cannot enter: a copy of csvprep
  // that the member can reach, and a folder beside it.
  const reachable::ProgramCopies copies({CSVPREP_PROGRAM});
  if (const std::string why = copies.whyNotRunnableAs("csvprep", asMember); !why.empty())
    GTEST_SKIP() << why;
  const fs::path folder = copies.folder() / "csvprep-member";
  fs::create_directory(folder);
  const auto read = [&](const char* name) { return readFile(folder / name); };
  writeFile(folder / "answers.csv", kAnswers);
  for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"})
    writeFile(folder / name, "old");
  for (const auto& entry : fs::directory_iterator(folder)) {
    ASSERT_EQ(::chown(entry.path().c_str(), kOwner, kSharedGroup), 0);
    ASSERT_EQ(::chmod(entry.path().c_str(), 0660), 0);
  }
  ASSERT_EQ(::chown(folder.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);

  asMember.arguments = {"answers.csv"};
  const limited::Outcome outcome = limited::run(folder, copies.program("csvprep"), asMember);
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(read("tessam.dat"), kTessamDat);
  for (const char* name : {"tessam.in", "tessam.dat", "korveld.in"}) {
    SCOPED_TRACE(name);
    struct stat status {};
    ASSERT_EQ(::stat((folder / name).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOwner);
    EXPECT_EQ(status.st_gid, kSharedGroup);
    EXPECT_EQ(status.st_mode & 07777, 0660u);
  }
  for (const std::string& name : entries(folder)) EXPECT_NE(name.front(), '.') << name;
}

}  // namespace
