// Runs that fail part-way, made to fail on purpose: a file size limit that
// stops a write at each output file in turn, file calls that fail as on a
// failing disk, write-protected files, a standard output nobody reads, and
// inputs without end. After each, the pattern files and clunum.txt are the
// previous complete set or a set korveld refuses, never a mix, and korveld
// on them runs as before or stops with its error line.
//
// The previous set comes from the shipped example (435 cases, full report);
// the changed data hold the same cases three times over with the abridged
// report, so that patterns.txt and patnums.txt grow larger than tessam.out
// and a size limit can stop each of the three files first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "limited_run.h"
#include "safefiles/folder_lock.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = EXAMPLE_DIR;
const fs::path kTessam = TESSAM_PROGRAM;
const fs::path kKorveld = KORVELD_PROGRAM;
const std::string kFailingCalls = FAILING_CALLS_LIBRARY;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves more address space than any limit would allow.
constexpr bool kAddressSpaceLimits = false;
#else
constexpr bool kAddressSpaceLimits = true;
#endif
constexpr rlim_t kOneGigabyte = rlim_t{1} << 30;

using Files = std::map<std::string, std::string>;

class FailedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(SCRATCH_DIR) / (std::string("failed-") + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The example's complete cases (NMISS 0), for whose file sizes the
    // limits below are chosen.
    fs::copy_file(kExample / "tessam_nmiss00.in", folder_ / "tessam.in");
    for (const char* name : {"tessam.dat", "korveld.in"})
      fs::copy_file(kExample / name, folder_ / name);
    for (const char* name : {"tessam.out", "patterns.txt", "patnums.txt", "numpats.txt",
                             "korveld.out", "clunum.txt"}) {
      write(name, "");
    }
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (!entry.is_symlink())
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_);
  }

  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void protect(const std::string& name) const {
    fs::permissions(folder_ / name,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  Files patternFiles() const {
    return {{"numpats.txt", read("numpats.txt")},
            {"patterns.txt", read("patterns.txt")},
            {"patnums.txt", read("patnums.txt")}};
  }
  // New contents never renamed onto their files (the lock file is none).
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.front() == '.' && name != safefiles::kLockFileName) found.push_back(name);
    }
    return found;
  }
  // The example's cases three times over, with the abridged report.
  void changeTheData() const {
    std::string parameters = read("tessam.in");
    parameters.replace(0, 5, "01305");
    const std::size_t reportMode = parameters.find("(16I2,F5.2)\r\n") + 13;
    parameters.replace(reportMode, 2, "01");
    write("tessam.in", parameters);
    const std::string cases = read("tessam.dat");
    write("tessam.dat", cases + cases + cases);
  }
  limited::Outcome tessam(const limited::Limits& limits = {}) const {
    return limited::run(folder_, kTessam, limits);
  }
  limited::Outcome korveld(const limited::Limits& limits = {}) const {
    limited::Limits withOneThread = limits;
    withOneThread.environment.push_back("KORVELD_THREADS=1");
    return limited::run(folder_, kKorveld, withOneThread);
  }
  // Preloads the failing file calls; the sanitizer runtime then no longer
  // comes first, which it checks unless told not to.
  static limited::Limits failing(const std::string& setting) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    limited::Limits limits;
    limits.environment = {
        "LD_PRELOAD=" + kFailingCalls, setting,
        "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
    return limits;
  }
  static limited::Limits fileSizeLimit(rlim_t bytes) {
    limited::Limits limits;
    limits.fileSize = bytes;
    return limits;
  }

  fs::path folder_;
};

// One error line that begins as given, exit status 1, no signal.
void expectErrorStop(const limited::Outcome& outcome, const std::string& start) {
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput.rfind(start, 0), 0u) << outcome.standardOutput;
  EXPECT_EQ(std::count(outcome.standardOutput.begin(), outcome.standardOutput.end(), '\n'), 1)
      << outcome.standardOutput;
}

TEST_F(FailedRun, WriteStoppedAtEachOutputFileLeavesThePreviousSet) {
  ASSERT_EQ(tessam().exitStatus, 0);
  ASSERT_EQ(korveld().exitStatus, 0);
  const Files previous = patternFiles();
  const std::string previousClusters = read("clunum.txt");
  const std::string previousReport = read("korveld.out");
  changeTheData();

  struct Stop {
    rlim_t fileSize;
    const char* file;  // the first file to pass the limit
  };
  for (const Stop& stop :
       {Stop{5, "tessam.out"}, Stop{1000, "patterns.txt"}, Stop{5000, "patnums.txt"}}) {
    SCOPED_TRACE(stop.file);
    // The limit's signal would end the program without a word; it must end
    // with its error line instead.
    expectErrorStop(tessam(fileSizeLimit(stop.fileSize)),
                    std::string("*ERR* IO-09 File too large on file ") + stop.file);
    EXPECT_EQ(patternFiles(), previous);
    EXPECT_TRUE(leftovers().empty());

    // korveld on what is left works on the previous analysis as before.
    EXPECT_EQ(korveld().exitStatus, 0);
    EXPECT_EQ(read("clunum.txt"), previousClusters);
    EXPECT_EQ(read("korveld.out"), previousReport);
  }

  // With room enough, the new set comes whole: 1305 case records.
  EXPECT_EQ(tessam(fileSizeLimit(8000)).exitStatus, 0);
  EXPECT_EQ(read("patnums.txt").size(), 1305u * 6);
  EXPECT_NE(read("patterns.txt"), previous.at("patterns.txt"));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FailedRun, MembershipWriteStoppedKeepsTheLastWholeSolution) {
  changeTheData();
  std::string parameters = read("korveld.in");
  parameters.replace(4, 5, "01305");
  write("korveld.in", parameters);
  ASSERT_EQ(tessam().exitStatus, 0);
  ASSERT_EQ(korveld().exitStatus, 0);
  const std::string previousClusters = read("clunum.txt");
  ASSERT_EQ(previousClusters.size(), 1305u * 6);

  // korveld.out is still short when the first solution is saved; clunum.txt
  // reaches the limit first.
  expectErrorStop(korveld(fileSizeLimit(5000)), "*ERR* IO-09 File too large on file clunum.txt");
  EXPECT_EQ(read("clunum.txt"), previousClusters);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FailedRun, FailedRenameEmptiesTheCountSoKorveldRefusesTheSet) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const Files previous = patternFiles();
  changeTheData();
  for (const char* file : {"patterns.txt", "patnums.txt", "numpats.txt"}) {
    SCOPED_TRACE(file);
    const limited::Outcome outcome = tessam(failing(std::string("FAIL_RENAME_ONTO=") + file));
    expectErrorStop(
        outcome,
        std::string("*ERR* IO-09 Input/output error, replacing it with its new content on file ") +
            file);
    EXPECT_EQ(read("numpats.txt"), "");
    EXPECT_EQ(read("patnums.txt") == previous.at("patnums.txt"),
              std::string(file) != "numpats.txt");
    EXPECT_TRUE(leftovers().empty());
    expectErrorStop(korveld(), "*ERR* IO-09 end of file: file numpats.txt");
    for (const auto& [name, bytes] : previous) write(name, bytes);
  }
}

TEST_F(FailedRun, FailedFlushRenamesNothing) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const Files previous = patternFiles();
  changeTheData();
  expectErrorStop(tessam(failing("FAIL_FSYNC_OF=patnums.txt")),
                  "*ERR* IO-09 Input/output error, flushing it to disk on file patnums.txt");
  EXPECT_EQ(patternFiles(), previous);
  EXPECT_TRUE(leftovers().empty());
}

// A full disk while korveld writes its tables, where each is written beside
// and renamed, and where each must be written over in place (a folder that
// takes no new file): every table stays as it was, the warning says so, and
// the report and clunum.txt are those of the run without the failure.
TEST_F(FailedRun, AFullDiskLeavesEveryTableAsItWas) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const char* const tables[] = {"memberships.csv", "solutions.csv", "profiles.csv"};
  for (const char* table : tables) write(table, "");
  ASSERT_EQ(korveld().exitStatus, 0);
  const std::string report = read("korveld.out");
  const std::string clusters = read("clunum.txt");
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "renamed");
    for (const char* table : tables) write(table, "an older table\n");
    limited::Limits limits = failing("FAIL_GROWTH_OF=profiles.csv");
    if (inPlace) {
      for (const auto& entry : fs::directory_iterator(folder_))
        fs::permissions(entry.path(), fs::perms::all & ~fs::perms::owner_exec &
                                          ~fs::perms::group_exec & ~fs::perms::others_exec);
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
      limits.fileModesBindRoot = true;
    }
    const limited::Outcome outcome = korveld(limits);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardOutput;
    EXPECT_NE(outcome.standardError.find(
                  "warning: profiles.csv, the whole table: not written: cannot be written in "
                  "full: No space left on device; make room on the disk and run korveld again; "
                  "none of the tables memberships.csv, solutions.csv and profiles.csv is "
                  "replaced, so that they never hold tables of two runs: all are as they were"),
              std::string::npos)
        << outcome.standardError;
    for (const char* table : tables) EXPECT_EQ(read(table), "an older table\n") << table;
    EXPECT_EQ(read("korveld.out"), report);
    EXPECT_EQ(read("clunum.txt"), clusters);
    EXPECT_TRUE(leftovers().empty());
  }
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FailedRun, FailedCloseOfAWrittenFileIsAnError) {
  expectErrorStop(tessam(failing("FAIL_CLOSE_OF=tessam.out")),
                  "*ERR* IO-09 Input/output error on closing file tessam.out (unit 6)");
}

TEST_F(FailedRun, WriteProtectedFilesAreReadAndNeverWritten) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const Files expected = patternFiles();
  for (const char* name :
       {"tessam.in", "tessam.dat", "korveld.in", "patnums.txt", "patterns.txt", "numpats.txt"}) {
    protect(name);
  }
  limited::Limits bound;
  bound.fileModesBindRoot = true;
  const limited::Outcome inputsProtected = korveld(bound);
  if (inputsProtected.exitStatus == limited::kSetUpFailed)
    GTEST_SKIP() << "root may not give up overriding file modes";
  EXPECT_EQ(inputsProtected.exitStatus, 0) << inputsProtected.standardOutput;
  EXPECT_NE(read("clunum.txt"), "");

  // A pattern file that may not be written is not replaced behind its mode.
  expectErrorStop(tessam(bound), "*ERR* IO-09 Permission denied on file patterns.txt");
  EXPECT_EQ(patternFiles(), expected);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(FailedRun, ErrorLineGoesToStandardErrorWhenNobodyReadsStandardOutput) {
  fs::remove(folder_ / "tessam.dat");
  limited::Limits nobodyReads;
  nobodyReads.standardOutputGone = true;
  const limited::Outcome outcome = tessam(nobodyReads);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardError.rfind("*ERR* IO-21 ", 0), 0u) << outcome.standardError;
}

TEST_F(FailedRun, DevicesInPlaceOfFiles) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const Files expected = patternFiles();
  // A report nobody keeps: written in sequence, never cut.
  fs::remove(folder_ / "tessam.out");
  fs::create_symlink("/dev/null", folder_ / "tessam.out");
  EXPECT_EQ(tessam().exitStatus, 0);
  EXPECT_EQ(patternFiles(), expected);

  // numpats.txt is rewound after its one record, which a device cannot do.
  fs::remove(folder_ / "numpats.txt");
  fs::create_symlink("/dev/null", folder_ / "numpats.txt");
  expectErrorStop(tessam(),
                  "*ERR* IO-09 bad operation: REWIND of a device or FIFO on file numpats.txt");
  EXPECT_EQ(read("patterns.txt"), expected.at("patterns.txt"));
}

TEST_F(FailedRun, InputWithoutEndTakesNeitherTheMemoryNorTheTime) {
  ASSERT_EQ(tessam().exitStatus, 0);
  const Files expected = patternFiles();
  limited::Limits oneGigabyte;
  if (kAddressSpaceLimits) oneGigabyte.addressSpace = kOneGigabyte;

  // A gigabyte after the cases (a sparse tail, so the test writes nothing):
  // it is never read, and memory does not grow with it.
  fs::resize_file(folder_ / "tessam.dat", fs::file_size(folder_ / "tessam.dat") + kOneGigabyte);
  EXPECT_EQ(tessam(oneGigabyte).exitStatus, 0);
  EXPECT_EQ(patternFiles(), expected);

  // Bytes without a line end, without end: one record's limit, then IO 09.
  fs::remove(folder_ / "tessam.dat");
  fs::create_symlink("/dev/zero", folder_ / "tessam.dat");
  expectErrorStop(
      tessam(oneGigabyte),
      "*ERR* IO-09 invalid record: no line end within its first 1048576 characters on file tessam.dat");
  EXPECT_EQ(patternFiles(), expected);
}

}  // namespace
