// Unit files that must not be harmed and must not harm: write-protected
// files read but never written, devices and FIFOs written in sequence,
// and files replaced whole (beside, then renamed) so that a stopped run
// leaves the old content and never a part of the new.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/unit_table.h"
#include "test_support/scratch_folder.h"

namespace recordio {
namespace {

namespace fs = std::filesystem;

// While it lives, root loses the capabilities that let it ignore file modes
// (this thread only), so a write-protected file is write-protected for the
// test too. Others have nothing to drop.
class WithoutFileModeOverride {
 public:
  WithoutFileModeOverride() {
    if (::geteuid() != 0) return;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      lowered[capability / 32].effective &= ~(1u << (capability % 32));
    }
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutFileModeOverride() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  bool modesApply() const { return ::geteuid() != 0 || lowered_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

class UnitFileSafetyTest : public ::testing::Test {
 protected:
  // A test may have write-protected the folder; the scratch folder is
  // removed after this.
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
  std::string bytes(const std::string& name) const { return folder_.read(name); }
  // Files of the folder (and its sub-folders) whose names start with a dot:
  // new contents that were never renamed.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.path().filename().string().front() == '.') found.push_back(entry.path().string());
    }
    return found;
  }
  void writeNumber(UnitTable& units, int unit, std::int32_t value) {
    units.write(unit, numberFormat_, {value});
  }
  std::int32_t readNumber(UnitTable& units, int unit) {
    std::int32_t value = 0;
    units.read(unit, numberFormat_, {value});
    return value;
  }
  // The IO 09 message of what throws, or "" when it does not.
  template <typename Action>
  std::string io09(Action action) {
    try {
      action();
    } catch (const RecordError& e) {
      EXPECT_EQ(e.errorLine().rfind("*ERR* IO-09 ", 0), 0u) << e.what();
      return e.message();
    }
    return "";
  }

  test_support::ScratchFolder folder_{"recordio-safety"};
  FormatSpec numberFormat_ = FormatSpec::compile("(I3)");
};

TEST_F(UnitFileSafetyTest, WriteProtectedFileIsReadButNeverWritten) {
  put("shared.in", "  1\r\n  2\r\n");
  put("shared.out", "  7\r\n");
  fs::permissions(path("shared.in"), fs::perms::owner_read | fs::perms::group_read);
  fs::permissions(path("shared.out"), fs::perms::owner_read | fs::perms::group_read);
  WithoutFileModeOverride guard;
  if (!guard.modesApply())
    GTEST_SKIP() << "root may not drop the capability that overrides file modes here";

  UnitTable units;
  units.connect(5, path("shared.in"));
  units.connect(8, path("shared.out"), FileUpdate::replaceOnCommit);
  EXPECT_EQ(readNumber(units, 5), 1);
  EXPECT_EQ(readNumber(units, 5), 2);
  EXPECT_NE(io09([&] { writeNumber(units, 5, 3); }).find("Permission denied on file"),
            std::string::npos);
  // Replacing it whole would go round its mode just the same: refused too.
  EXPECT_NE(io09([&] { writeNumber(units, 8, 3); }).find("Permission denied on file"),
            std::string::npos);
  units.closeAfterError();
  EXPECT_EQ(bytes("shared.in"), "  1\r\n  2\r\n");
  EXPECT_EQ(bytes("shared.out"), "  7\r\n");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(UnitFileSafetyTest, DevicesAreWrittenInSequenceAndNeverCut) {
  if (!fs::exists("/dev/null") || !fs::exists("/dev/full") || !fs::exists("/dev/zero")) {
    GTEST_SKIP() << "no /dev/null, /dev/full or /dev/zero";
  }
  UnitTable units;
  units.connect(6, "/dev/null");
  units.rewind(6);  // nothing transferred yet: no effect
  for (std::int32_t i = 1; i <= 3; ++i) writeNumber(units, 6, i);
  EXPECT_NE(io09([&] { units.rewind(6); }).find("bad operation: REWIND of a device or FIFO"),
            std::string::npos);

  units.connect(9, "/dev/full");
  EXPECT_NE(io09([&] { writeNumber(units, 9, 1); }).find("disk full on file /dev/full"),
            std::string::npos);

  units.connect(7, "/dev/zero");
  EXPECT_NE(io09([&] {
              readNumber(units, 7);
            }).find("invalid record: no line end within its first 1048576"),
            std::string::npos);
  EXPECT_NO_THROW(units.closeAll());
}

TEST_F(UnitFileSafetyTest, FifoIsReadOrWrittenInSequence) {
  ASSERT_EQ(::mkfifo(path("out.fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(path("in.fifo").c_str(), 0600), 0);
  UnitTable units;
  units.connect(6, path("out.fifo"));
  units.connect(5, path("in.fifo"));

  // No reader yet: the write fails at once instead of waiting.
  EXPECT_NE(io09([&] { writeNumber(units, 6, 1); }).find("no process reads the FIFO"),
            std::string::npos);
  const int reader = ::open(path("out.fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  writeNumber(units, 6, 1);
  writeNumber(units, 6, 2);
  EXPECT_NE(io09([&] { readNumber(units, 6); }).find("bad operation"), std::string::npos);
  char received[64] = {};
  EXPECT_EQ(::read(reader, received, sizeof received), 10);
  EXPECT_EQ(std::string(received), "  1\r\n  2\r\n");
  ::close(reader);

  const int writer = ::open(path("in.fifo").c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "  4\r\n  5\r\n", 10), 10);
  EXPECT_EQ(readNumber(units, 5), 4);
  EXPECT_EQ(readNumber(units, 5), 5);
  ::close(writer);
  EXPECT_NE(io09([&] { readNumber(units, 5); }).find("end of file"), std::string::npos);
  EXPECT_NE(io09([&] { units.rewind(5); }).find("REWIND of a device or FIFO"), std::string::npos);
}

TEST_F(UnitFileSafetyTest, ReplacedFileChangesOnlyAtTheCommitThroughItsLinkWithItsMode) {
  fs::create_directory(path("shared"));
  put("shared/set.txt", "old\r\n");
  fs::permissions(path("shared/set.txt"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("shared/set.txt", path("set.txt"));
  put("kept.txt", "untouched\r\n");

  UnitTable units;
  units.connect(8, path("set.txt"), FileUpdate::replaceOnCommit);
  units.connect(9, path("kept.txt"), FileUpdate::replaceOnCommit);
  writeNumber(units, 8, 1);
  writeNumber(units, 8, 2);
  units.rewind(8);  // no commit: the writing goes on in the new file
  writeNumber(units, 8, 3);
  EXPECT_EQ(bytes("shared/set.txt"), "old\r\n");
  EXPECT_EQ(leftovers().size(), 1u);

  units.commitReplacements({9, 8});
  EXPECT_EQ(bytes("shared/set.txt"), "  3\r\n");
  EXPECT_TRUE(fs::is_symlink(path("set.txt")));
  EXPECT_EQ(fs::status(path("shared/set.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(bytes("kept.txt"), "untouched\r\n");  // never written: kept
  units.closeAll();
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(UnitFileSafetyTest, RunStoppedBeforeTheCommitLeavesTheOldContent) {
  put("a.txt", "old a\r\n");
  put("b.txt", "old b\r\n");
  for (bool normalEnd : {false, true}) {
    UnitTable units;
    units.connect(8, path("a.txt"), FileUpdate::replaceOnCommit);
    units.connect(9, path("b.txt"), FileUpdate::replaceAtRewind);
    writeNumber(units, 8, 1);
    writeNumber(units, 9, 1);
    if (normalEnd) {
      units.closeAll();
    } else {
      units.closeAfterError();
    }
    EXPECT_EQ(bytes("a.txt"), "old a\r\n");
    EXPECT_EQ(bytes("b.txt"), "old b\r\n");
    EXPECT_TRUE(leftovers().empty());
  }
}

TEST_F(UnitFileSafetyTest, FailedRenameEmptiesTheFileThatCompletesTheSet) {
  put("patterns.txt", "old patterns\r\n");
  put("patnums.txt", "old numbers\r\n");
  put("numpats.txt", "old total\r\n");
  UnitTable units;
  units.connect(8, path("patterns.txt"), FileUpdate::replaceOnCommit);
  units.connect(9, path("patnums.txt"), FileUpdate::replaceOnCommit);
  units.connect(15, path("numpats.txt"), FileUpdate::replaceOnCommit);
  for (int unit : {8, 9, 15}) writeNumber(units, unit, unit);
  // Something takes the place of patnums.txt that no file can be renamed
  // onto; the rename of its new content fails.
  fs::remove(path("patnums.txt"));
  fs::create_directory(path("patnums.txt"));
  EXPECT_NE(io09([&] {
              units.commitReplacements({8, 9, 15});
            }).find("replacing it with its new content"),
            std::string::npos);
  units.closeAfterError();
  EXPECT_EQ(bytes("patterns.txt"), "  8\r\n");
  EXPECT_TRUE(fs::is_directory(path("patnums.txt")));
  EXPECT_EQ(bytes("numpats.txt"), "");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(UnitFileSafetyTest, ReplacedAtEachRewindHoldsOneWholeWriting) {
  put("clunum.txt", "old\r\n");
  UnitTable units;
  units.connect(9, path("clunum.txt"), FileUpdate::replaceAtRewind);
  writeNumber(units, 9, 1);
  writeNumber(units, 9, 2);
  EXPECT_EQ(bytes("clunum.txt"), "old\r\n");
  units.rewind(9);
  EXPECT_EQ(bytes("clunum.txt"), "  1\r\n  2\r\n");
  writeNumber(units, 9, 3);  // a writing that the run never finishes
  units.closeAfterError();
  EXPECT_EQ(bytes("clunum.txt"), "  1\r\n  2\r\n");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(UnitFileSafetyTest, RecordsReadBeforeTheFirstWriteStayInFront) {
  put("mixed.txt", "  1\r\n  2\r\n  3\r\n");
  UnitTable units;
  units.connect(5, path("mixed.txt"), FileUpdate::replaceOnCommit);
  EXPECT_EQ(readNumber(units, 5), 1);
  writeNumber(units, 5, 9);
  units.commitReplacements({5});
  units.closeAll();
  EXPECT_EQ(bytes("mixed.txt"), "  1\r\n  9\r\n");
}

}  // namespace
}  // namespace recordio
