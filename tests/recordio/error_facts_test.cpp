// The facts every kind of error carries, taken from real READs, connects and
// compiles: what hints and tests decide on instead of the message. Each
// case also checks the message the facts stand for, so a fact and the error
// line can never tell two stories.
#include <gtest/gtest.h>

#include <string>

#include "memory_records.h"
#include "recordio/format_spec.h"
#include "recordio/record_error.h"
#include "recordio/record_stream.h"
#include "recordio/unit_table.h"
#include "test_support/scratch_folder.h"

namespace recordio {
namespace {

class ErrorFactsTest : public ::testing::Test {
 protected:
  // The error of the READs of items from a file holding bytes, one READ per
  // call of read until one fails.
  template <class Read>
  RecordError failingRead(const std::string& bytes, int unit, Read read) {
    folder_.write(kName, bytes);
    UnitTable units;
    units.connect(unit, path());
    try {
      for (int i = 0; i < 10; ++i) read(units);
    } catch (const RecordError& error) {
      return error;
    }
    ADD_FAILURE() << "no READ failed";
    return RecordError(errors::kRunOutsideLimits, "");
  }
  std::string path() const { return (folder_ / kName).string(); }

  static constexpr const char* kName = "data.txt";
  test_support::ScratchFolder folder_{"error-facts"};
};

TEST_F(ErrorFactsTest, ACharacterThatCannotBelongToAnInteger) {
  const FormatSpec codes = FormatSpec::compile("(2I1)");
  std::int32_t a = 0;
  std::int32_t b = 0;
  const RecordError error = failingRead("11\r\n11\r\n1,\r\n", 7, [&](UnitTable& units) {
    units.read(7, codes, {a, b});
  });
  const ErrorFacts& facts = error.facts();
  EXPECT_EQ(error.code(), errors::kBadNumberCharacter);
  EXPECT_EQ(facts.file, path());
  EXPECT_EQ(facts.unit, 7);
  EXPECT_EQ(facts.record, 3);
  EXPECT_EQ(facts.column, 2);
  EXPECT_EQ(facts.offendingText, ",");
  EXPECT_EQ(facts.cause, ErrorCause::CharacterNotInNumber);
  EXPECT_EQ(error.message().substr(0, error.message().find(" (field")),
            "file " + path() + ", record 3, column 2: \",\" cannot belong to an integer in \",\"");
}

TEST_F(ErrorFactsTest, ACharacterThatCannotBelongToARealIsTheSameCause) {
  const FormatSpec weight = FormatSpec::compile("(F5.2)");
  float value = 0.0f;
  const RecordError error =
      failingRead(" 1,50\r\n", 7, [&](UnitTable& units) { units.read(7, weight, {value}); });
  EXPECT_EQ(error.facts().column, 3);
  EXPECT_EQ(error.facts().offendingText, ",");
  EXPECT_EQ(error.facts().cause, ErrorCause::CharacterNotInNumber);
}

TEST_F(ErrorFactsTest, OtherFieldFaultsNameTheWholeField) {
  const FormatSpec wide = FormatSpec::compile("(I12)");
  std::int32_t value = 0;
  const RecordError error =
      failingRead(" 99999999999\r\n", 7, [&](UnitTable& units) { units.read(7, wide, {value}); });
  EXPECT_EQ(error.code(), errors::kIntegerOutOfRange);
  EXPECT_EQ(error.facts().record, 1);
  EXPECT_EQ(error.facts().column, 2);
  EXPECT_EQ(error.facts().offendingText, " 99999999999");
  EXPECT_EQ(error.facts().cause, ErrorCause::Other);
}

TEST_F(ErrorFactsTest, TheEndOfTheFile) {
  const FormatSpec total = FormatSpec::compile("(I5)");
  std::int32_t m = 0;
  const RecordError error =
      failingRead("", 15, [&](UnitTable& units) { units.read(15, total, {m}); });
  EXPECT_EQ(error.code(), errors::kFileOperationFailed);
  EXPECT_EQ(error.facts().file, path());
  EXPECT_EQ(error.facts().unit, 15);
  EXPECT_EQ(error.facts().record, 1);
  EXPECT_EQ(error.facts().column, 0);
  EXPECT_EQ(error.facts().cause, ErrorCause::EndOfFile);
  EXPECT_EQ(error.message(), "end of file: file " + path() + " (unit 15) has no record 1");
}

TEST_F(ErrorFactsTest, AMissingFile) {
  UnitTable units;
  try {
    units.connect(9, (folder_ / "clunum.txt").string());
    FAIL() << "connected to a missing file";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.code(), errors::kFileMissing);
    EXPECT_EQ(error.facts().file, (folder_ / "clunum.txt").string());
    EXPECT_EQ(error.facts().unit, 9);
    EXPECT_EQ(error.facts().cause, ErrorCause::Other);
  }
}

TEST(ErrorFacts, ABadUserFormatNamesTheLineItWasWrittenOn) {
  RuntimeFormat format({"korveld.in", 2, "the format of the patterns.txt records"});
  try {
    format.compiled("(I4,,6I1)", nullptr);
    FAIL() << "compiled";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.code(), errors::kMisplacedComma);
    EXPECT_EQ(error.facts().file, "korveld.in");
    EXPECT_EQ(error.facts().record, 2);
    EXPECT_EQ(error.facts().column, 5);
    EXPECT_EQ(error.facts().offendingText, "(I4,,6I1)");
    EXPECT_EQ(error.message().substr(0, 84),
              "korveld.in line 2, the format of the patterns.txt records: bad format \"(I4,,6I1)\" "
              "at");
  }
}

TEST(ErrorFacts, RecordsHeldInMemoryHaveNoFile) {
  testing::MemorySource source({"1", "*"});
  std::int32_t a = 0;
  std::int32_t b = 0;
  const FormatSpec code = FormatSpec::compile("(I1)");
  readFormatted(source, code, {a});
  try {
    readFormatted(source, code, {b});
    FAIL() << "read an asterisk";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.facts().file, "");
    EXPECT_EQ(error.facts().record, 2);
    EXPECT_EQ(error.facts().offendingText, "*");
    EXPECT_EQ(error.message().substr(0, 19), "record 2, column 1:");
  }
}

TEST(ErrorFacts, AProgramsOwnErrorHasNone) {
  const RecordError error(errors::kRunOutsideLimits, "korveld.in line 1: NCS = 0");
  EXPECT_EQ(error.facts().file, "");
  EXPECT_EQ(error.facts().unit, -1);
  EXPECT_EQ(error.facts().record, 0);
  EXPECT_EQ(error.facts().cause, ErrorCause::Other);
  EXPECT_EQ(error.errorLine(), "*ERR* IO-40 korveld.in line 1: NCS = 0");
}

}  // namespace
}  // namespace recordio
