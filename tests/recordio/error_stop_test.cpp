// The error line of a stopped run, how runWithErrorStop ends a run, and the
// run-time format that is compiled at each READ but kept while its text stays
// the same.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/run_stop.h"
#include "recordio/unit_table.h"

namespace recordio {
namespace {

TEST(ErrorLine, ClassTwoDigitNumberAndMessage) {
  EXPECT_EQ(RecordError(errors::kFileMissing, "file x does not exist").errorLine(),
            "*ERR* IO-21 file x does not exist");
  EXPECT_EQ(RecordError(errors::kNoSuchItem, "m").errorLine(), "*ERR* FM-06 m");
  EXPECT_EQ(RecordError(errors::kNoOpeningParenthesis, "m").errorLine(), "*ERR* PC-02 m");
}

TEST(ErrorStop, WritesOneCrLfLineToStandardOutput) {
  ::testing::internal::CaptureStdout();
  reportErrorStop(
      RecordError(errors::kFileOperationFailed, "end of file: file a.dat has no record 3"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "*ERR* IO-09 end of file: file a.dat has no record 3\r\n");
}

TEST(ErrorStop, NormalEndGivesStatusZeroAndPrintsNothing) {
  ::testing::internal::CaptureStdout();
  bool ran = false;
  EXPECT_EQ(runWithErrorStop([&](UnitTable&) { ran = true; }), 0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(ErrorStop, RecordErrorGivesItsLineAndStatusOne) {
  ::testing::internal::CaptureStdout();
  const int status =
      runWithErrorStop([](UnitTable& units) { units.connect(5, "no-such-file.in"); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "*ERR* IO-21 file no-such-file.in does not exist (unit 5)\r\n");
}

TEST(ErrorStop, FailedAllocationGivesTheOutOfMemoryLine) {
  ::testing::internal::CaptureStdout();
  const int status = runWithErrorStop([](UnitTable&) { throw std::bad_alloc(); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "*ERR* IO-09 out of memory\r\n");
}

TEST(ErrorStop, HintsFollowTheErrorLineOnStandardError) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  std::string hinted;
  const int status = runWithErrorStop(
      [](UnitTable&) { throw RecordError(errors::kFileMissing, "file a.in does not exist"); },
      [&](const RecordError& error) {
        hinted = error.message();
        writeHint("make a.in first");
      });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "*ERR* IO-21 file a.in does not exist\r\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "hint: make a.in first\n");
  EXPECT_EQ(hinted, "file a.in does not exist");
}

TEST(ErrorStop, NoHintsAfterANormalEnd) {
  bool hinted = false;
  EXPECT_EQ(runWithErrorStop([](UnitTable&) {}, [&](const RecordError&) { hinted = true; }), 0);
  EXPECT_FALSE(hinted);
}

TEST(RuntimeFormat, KeepsTheCompiledFormWhileTheTextIsUnchanged) {
  RuntimeFormat format;
  const FormatSpec* first = &format.compiled("(I2,F5.2)");
  EXPECT_EQ(&format.compiled("(I2,F5.2)"), first);
  EXPECT_EQ(format.compiled("(I3)").text(), "(I3)");
  EXPECT_EQ(format.compiled("(I3)").items().size(), 3u);
}

TEST(RuntimeFormat, BadTextStopsEveryReadThatUsesIt) {
  RuntimeFormat format;
  format.compiled("(I2)");
  for (int read = 0; read < 2; ++read) {
    try {
      format.compiled("(nI2,F5.2)");
      FAIL();
    } catch (const RecordError& e) {
      EXPECT_EQ(e.errorLine().rfind("*ERR* FM-06 ", 0), 0u) << e.what();
    }
  }
}

TEST(RuntimeFormat, RejectsCountBeforeSlash) {
  RuntimeFormat format;
  EXPECT_THROW(format.compiled("(2/)"), RecordError);
}

}  // namespace
}  // namespace recordio
