// Unit files on disk: how the bytes of a file split into records, how
// writing cuts the file after the first record since connect or REWIND,
// REWIND itself, the missing file, and names that differ only in case.
// Every test works in a fresh temporary folder.
#include <gtest/gtest.h>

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

class UnitFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void put(const std::string& name, const std::string& bytes) const { folder_.write(name, bytes); }
  std::string bytes(const std::string& name) const { return folder_.read(name); }
  // Every record of the file, read one per READ with (A1024), right up to
  // the READ that finds the end of the file.
  std::vector<std::string> records(const std::string& name) {
    UnitTable units;
    units.connect(5, path(name));
    std::vector<std::string> out;
    for (;;) {
      std::string line(1024, '#');
      try {
        units.read(5, lineFormat_, {std::span<char>(line)});
      } catch (const RecordError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_NE(e.message().find("end of file"), std::string::npos);
        return out;
      }
      out.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
  }

  test_support::ScratchFolder folder_{"recordio-test"};
  FormatSpec lineFormat_ = FormatSpec::compile("(A1024)");
  FormatSpec textFormat_ = FormatSpec::compile("(A)");
};

struct SplitCase {
  std::string bytes;
  std::vector<std::string> records;
};

TEST_F(UnitFileTest, SplitsBytesIntoRecords) {
  const std::string longLine(2000, 'x');
  const std::vector<SplitCase> cases = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB\n", {"A", "B"}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"\r\n", {""}},
      {"", {}},
      {"A\rB\r\n", {"A\rB"}},
      {"A\r\r\nB\r\n", {"A\r", "B"}},
      {"A\r", {"A\r"}},
      {"A\r\n\x1a"
       "B\r\n",
       {"A"}},
      {"A\x1a"
       "B\r\nC\r\n",
       {"A"}},
      {"\x1a", {}},
      {longLine + "\r\nX\r\n", {longLine.substr(0, 1024), "X"}},
      {std::string(1023, 'y') + "\r\n", {std::string(1023, 'y')}},
      {std::string(1024, 'z') + "\r\nW", {std::string(1024, 'z'), "W"}},
  };
  for (const SplitCase& c : cases) {
    put("in.txt", c.bytes);
    EXPECT_EQ(records("in.txt"), c.records) << testing::PrintToString(c.bytes);
  }
}

TEST_F(UnitFileTest, EndOfFileMessageNamesTheFile) {
  put("short.dat", "1\r\n");
  UnitTable units;
  units.connect(8, path("short.dat"));
  std::int32_t value = 0;
  const FormatSpec format = FormatSpec::compile("(I2)");
  units.read(8, format, {value});
  try {
    units.read(8, format, {value});
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorLine().rfind("*ERR* IO-09 ", 0), 0u) << e.what();
    EXPECT_NE(e.message().find("end of file"), std::string::npos);
    EXPECT_NE(e.message().find("short.dat"), std::string::npos);
    EXPECT_NE(e.message().find("record 2"), std::string::npos);
  }
}

TEST_F(UnitFileTest, WritingReplacesTheWholeFile) {
  std::string old;
  for (int i = 0; i < 500; ++i) old += "old line " + std::to_string(i) + "\r\n";
  put("report.out", old);
  std::string expected;
  {
    UnitTable units;
    units.connect(6, path("report.out"));
    for (int i = 1; i <= 100; ++i) {
      const std::string text = "line " + std::to_string(i);
      units.write(6, textFormat_, {std::string_view(text)});
      expected += text + "\r\n";
    }
  }
  EXPECT_EQ(bytes("report.out"), expected);
}

TEST_F(UnitFileTest, RewindThenFewerRecordsLeavesOnlyThose) {
  put("clunum.txt", "");
  UnitTable units;
  units.connect(9, path("clunum.txt"));
  const FormatSpec format = FormatSpec::compile("(I3)");
  for (std::int32_t i = 1; i <= 5; ++i) units.write(9, format, {i});
  units.rewind(9);
  units.write(9, format, {std::int32_t{7}});
  units.write(9, format, {std::int32_t{8}});
  units.closeAll();
  EXPECT_EQ(bytes("clunum.txt"), "  7\r\n  8\r\n");
}

TEST_F(UnitFileTest, UnitNeverWrittenKeepsItsBytes) {
  const std::string content = "keep\r\nthis\nas\rit is\x1a tail";
  put("clunum.txt", content);
  put("in.txt", "1\r\n2\r\n");
  {
    UnitTable units;
    units.connect(9, path("clunum.txt"));
    units.connect(5, path("in.txt"));
    units.rewind(9);  // nothing transferred yet: no effect
    std::int32_t value = 0;
    units.read(5, FormatSpec::compile("(I1)"), {value});
  }
  EXPECT_EQ(bytes("clunum.txt"), content);
  EXPECT_EQ(bytes("in.txt"), "1\r\n2\r\n");
}

TEST_F(UnitFileTest, RewindBeforeAnyTransferChangesNothing) {
  put("data.txt", "1\r\n2\r\n");
  UnitTable units;
  units.connect(5, path("data.txt"));
  units.rewind(5);
  std::int32_t a = 0, b = 0;
  const FormatSpec format = FormatSpec::compile("(I1)");
  units.read(5, format, {a});
  units.read(5, format, {b});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST_F(UnitFileTest, RewindAfterReadingStartsAgainAndClearsEndOfFile) {
  put("data.txt", "1\r\n2\r\n");
  UnitTable units;
  units.connect(5, path("data.txt"));
  std::int32_t value = 0;
  const FormatSpec format = FormatSpec::compile("(I1)");
  units.read(5, format, {value});
  units.read(5, format, {value});
  EXPECT_THROW(units.read(5, format, {value}), RecordError);
  units.rewind(5);
  units.read(5, format, {value});
  EXPECT_EQ(value, 1);
}

TEST_F(UnitFileTest, WriteAfterReadingCutsAfterTheNewRecord) {
  put("mixed.txt", "1\r\n2\r\n3\r\n4\r\n");
  UnitTable units;
  units.connect(5, path("mixed.txt"));
  std::int32_t value = 0;
  const FormatSpec format = FormatSpec::compile("(I1)");
  units.read(5, format, {value});
  units.write(5, format, {std::int32_t{9}});
  units.write(5, format, {std::int32_t{8}});
  units.closeAll();
  EXPECT_EQ(bytes("mixed.txt"), "1\r\n9\r\n8\r\n");
}

TEST_F(UnitFileTest, NoAdvanceRecordContinuesOnTheSameLine) {
  put("out.txt", "old\r\n");
  {
    UnitTable units;
    units.connect(6, path("out.txt"));
    units.write(6, FormatSpec::compile("('A',$)"), {});
    units.write(6, FormatSpec::compile("('B')"), {});
  }
  EXPECT_EQ(bytes("out.txt"), "AB\r\n");
}

TEST_F(UnitFileTest, RecordsWrittenBeforeAnErrorStayWritten) {
  put("out.txt", "old 1\r\nold 2\r\nold 3\r\nold 4\r\n");
  put("in.txt", "");
  UnitTable units;
  units.connect(6, path("out.txt"));
  units.connect(5, path("in.txt"));
  units.write(6, textFormat_, {std::string_view("first")});
  units.write(6, textFormat_, {std::string_view("second")});
  std::int32_t value = 0;
  EXPECT_THROW(units.read(5, FormatSpec::compile("(I1)"), {value}), RecordError);
  units.closeAll();
  EXPECT_EQ(bytes("out.txt"), "first\r\nsecond\r\n");
}

TEST_F(UnitFileTest, MissingFileStopsWithIO21AndLeavesOthersAlone) {
  put("korveld.out", "previous\r\n");
  UnitTable units;
  units.connect(6, path("korveld.out"));
  try {
    units.connect(5, path("korveld.in"));
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorLine().rfind("*ERR* IO-21 ", 0), 0u) << e.what();
    EXPECT_NE(e.message().find("korveld.in"), std::string::npos);
  }
  units.closeAll();
  EXPECT_EQ(bytes("korveld.out"), "previous\r\n");
  EXPECT_FALSE(fs::exists(path("korveld.in")));
}

TEST_F(UnitFileTest, NameDifferingOnlyInCaseReachesTheFile) {
  put("TESSAM.IN", "12\r\n");
  put("KORVELD.OUT", "old\r\n");
  {
    UnitTable units;
    units.connect(5, path("tessam.in"));
    units.connect(6, path("korveld.out"));
    std::int32_t value = 0;
    units.read(5, FormatSpec::compile("(I2)"), {value});
    EXPECT_EQ(value, 12);
    units.write(6, textFormat_, {std::string_view("new")});
  }
  EXPECT_EQ(bytes("KORVELD.OUT"), "new\r\n");
  EXPECT_FALSE(fs::exists(path("korveld.out")));
}

TEST_F(UnitFileTest, ExactNameWinsOverCaseMatch) {
  put("a.txt", "1\r\n");
  put("A.TXT", "2\r\n");
  UnitTable units;
  units.connect(5, path("a.txt"));
  std::int32_t value = 0;
  units.read(5, FormatSpec::compile("(I1)"), {value});
  EXPECT_EQ(value, 1);
}

TEST_F(UnitFileTest, TwoCaseMatchesAreNoMatch) {
  put("Ab.txt", "1\r\n");
  put("aB.txt", "2\r\n");
  UnitTable units;
  try {
    units.connect(5, path("ab.txt"));
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.number(), 21) << e.what();
  }
}

TEST_F(UnitFileTest, UnitNotConnectedIsAnError) {
  UnitTable units;
  std::int32_t value = 0;
  try {
    units.read(7, FormatSpec::compile("(I1)"), {value});
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorClass(), ErrorClass::IO);
    EXPECT_EQ(e.number(), 9) << e.what();
  }
}

}  // namespace
}  // namespace recordio
