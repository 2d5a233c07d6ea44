// The error line of a stopped run, and the run-time format that is compiled
// at each READ but kept while its text stays the same.
#include <gtest/gtest.h>

#include <string>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/run_stop.h"

namespace recordio {
namespace {

TEST(ErrorLine, ClassTwoDigitNumberAndMessage) {
  EXPECT_EQ(RecordError(ErrorClass::IO, 21, "file x does not exist").errorLine(),
            "*ERR* IO-21 file x does not exist");
  EXPECT_EQ(RecordError(ErrorClass::FM, 6, "m").errorLine(), "*ERR* FM-06 m");
  EXPECT_EQ(RecordError(ErrorClass::PC, 2, "m").errorLine(), "*ERR* PC-02 m");
}

TEST(ErrorStop, WritesOneCrLfLineToStandardOutput) {
  ::testing::internal::CaptureStdout();
  reportErrorStop(RecordError(ErrorClass::IO, 9, "end of file: file a.dat has no record 3"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "*ERR* IO-09 end of file: file a.dat has no record 3\r\n");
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
