// Hints for errors caused by the text of a fixed-column file: the error's
// code and facts and what the file's start holds, against the hint. The
// errors carry a message no hint could read its cause from, so each hint
// that fires here fires from the facts alone.
#include "recordio/error_hints.h"

#include <gtest/gtest.h>

#include <string>

namespace recordio {
namespace {

TEST(FileLook, FindsTheByteOrderMarkAndLoneCarriageReturns) {
  EXPECT_TRUE(lookAtBytes("\xEF\xBB\xBF"
                          "00004\r\n")
                  .byteOrderMark);
  EXPECT_FALSE(lookAtBytes("00004\r\n").byteOrderMark);
  EXPECT_TRUE(lookAtBytes("1\r2\r").loneCarriageReturn);
  EXPECT_FALSE(lookAtBytes("1\r\n2\r\n").loneCarriageReturn);
  // A CR at the end of what was looked at may be the first half of CR LF.
  EXPECT_FALSE(lookAtBytes("1\r\n2\r").loneCarriageReturn);
}

// The facts of a field that refused one character.
ErrorFacts refused(const std::string& file, std::int64_t record, std::int64_t column, char c) {
  return {file, 7, record, column, std::string(1, c), ErrorCause::CharacterNotInNumber};
}

ErrorFacts endOfFile(const std::string& file, std::int64_t record) {
  return {file, 5, record, 0, "", ErrorCause::EndOfFile};
}

struct HintCase {
  std::string name;
  ErrorCode code;
  ErrorFacts facts;
  FileLook look;
  std::string hintStart;  // empty: no hint
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

const FileLook kPlain{};
const FileLook kMark{true, false};
const FileLook kLoneCr{false, true};

const HintCase kHintCases[] = {
    {"byte_order_mark", errors::kBadNumberCharacter, refused("tessam.in", 1, 1, '\xEF'), kMark,
     "tessam.in starts with a byte-order mark"},
    {"mark_byte_beyond_the_first_record", errors::kBadNumberCharacter,
     refused("tessam.in", 2, 1, '\xBB'), kMark, "tessam.in starts with a byte-order mark"},
    {"mark_and_another_fault_in_the_first_record",
     errors::kIntegerOutOfRange,
     {"korveld.in", 5, 1, 5, "99999999999", ErrorCause::Other},
     kMark,
     "korveld.in starts with a byte-order mark"},
    {"mark_but_error_elsewhere", errors::kBadNumberCharacter, refused("tessam.dat", 4, 1, 'x'),
     kMark, ""},
    {"carriage_return_in_a_field", errors::kBadNumberCharacter, refused("tessam.dat", 1, 10, '\r'),
     kPlain, "tessam.dat ends its lines with a carriage return alone"},
    {"end_of_file_after_lone_carriage_returns", errors::kFileOperationFailed,
     endOfFile("tessam.in", 2), kLoneCr, "tessam.in ends its lines with a carriage return alone"},
    {"end_of_file_of_a_short_file", errors::kFileOperationFailed, endOfFile("tessam.in", 2), kPlain,
     ""},
    {"other_file_condition_after_lone_carriage_returns",
     errors::kFileOperationFailed,
     {"tessam.in", 5, 2, 0, "", ErrorCause::Other},
     kLoneCr,
     ""},
    {"comma", errors::kBadNumberCharacter, refused("tessam.dat", 1, 2, ','), kPlain,
     "tessam.dat holds commas"},
    {"tab", errors::kBadNumberCharacter, refused("tessam.dat", 1, 1, '\t'), kPlain,
     "tessam.dat holds tab characters"},
    {"comma_within_a_field_text_of_another_fault",
     errors::kIntegerOutOfRange,
     {"tessam.dat", 7, 1, 1, "1,2", ErrorCause::Other},
     kPlain,
     ""},
    {"other_character", errors::kBadNumberCharacter, refused("tessam.dat", 1, 1, 'x'), kPlain, ""},
    {"no_file_named", errors::kRunOutsideLimits, {}, kLoneCr, ""},
};

class FixedColumnHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(FixedColumnHints, FireFromTheFactsWhateverTheMessageSays) {
  const HintCase& c = GetParam();
  // A message that names a cause every hint looks for, and none of the facts.
  const RecordError error(c.code, "\",\" \"*\" a tab character, code 13 , end of file, record 1,",
                          c.facts);
  const std::string hint = fixedColumnHint(error, c.look);
  if (c.hintStart.empty()) {
    EXPECT_EQ(hint, "");
  } else {
    EXPECT_EQ(hint.substr(0, c.hintStart.size()), c.hintStart) << hint;
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, FixedColumnHints, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return info.param.name; });

TEST(ErrorHints, CreateEmptyNamesTheFileAndTheProgram) {
  EXPECT_EQ(createEmptyHint("clunum.txt", "korveld"),
            "every file of a run must exist before it starts, the output files too: create "
            "clunum.txt empty (for example with: touch clunum.txt) and run korveld again");
}

}  // namespace
}  // namespace recordio
