// Looking at files: only regular files are opened, a FIFO without a writer
// and a device are refused at once, and reading stops at its bound.
#include "safefiles/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "test_support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileIsOpened) {
  const test_support::ScratchFolder folder("safefiles-look");
  folder.write("file", "bytes");
  fs::create_symlink("file", folder / "link");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  for (const char* name : {"file", "link"}) {
    const int fd = safefiles::openRegularFile(folder / name);
    EXPECT_GE(fd, 0) << name;
    if (fd >= 0) ::close(fd);
  }
  // Opening the FIFO for reading would wait for a writer forever.
  for (const fs::path& path : {folder / "fifo", folder / "folder", fs::path("/dev/null")}) {
    errno = 0;
    EXPECT_EQ(safefiles::openRegularFile(path), -1) << path;
    EXPECT_EQ(errno, EINVAL) << path;
  }
  EXPECT_EQ(safefiles::openRegularFile(folder / "missing"), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(RegularFile, ReadingStopsAtItsBoundAndSaysWhetherThatIsAll) {
  const test_support::ScratchFolder folder("safefiles-read");
  folder.write("file", "0123456789");
  struct Case {
    std::size_t bound;
    const char* bytes;
    bool whole;
  };
  for (const Case& c : {Case{20, "0123456789", true}, Case{10, "0123456789", true},
                        Case{9, "012345678", false}, Case{0, "", false}}) {
    SCOPED_TRACE(c.bound);
    const auto start = safefiles::readRegularFile(folder / "file", c.bound);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->bytes, c.bytes);
    EXPECT_EQ(start->whole, c.whole);
  }
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(safefiles::readRegularFile(folder / "fifo", 10).has_value());
}

}  // namespace
