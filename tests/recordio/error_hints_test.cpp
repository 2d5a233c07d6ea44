// Hints for errors caused by the text of a fixed-column file: the error
// (code and message) and what the file's start holds, against the hint.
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

TEST(ErrorHints, NamesTheFileOfTheErrorLine) {
  EXPECT_EQ(fileNamedIn(
                RecordError(errors::kBadNumberCharacter, "file tessam.dat, record 3, column 2: x")),
            "tessam.dat");
  EXPECT_EQ(fileNamedIn(RecordError(errors::kFileOperationFailed,
                                    "end of file: file numpats.txt (unit 15) has no record 1")),
            "numpats.txt");
  EXPECT_EQ(fileNamedIn(RecordError(errors::kRunOutsideLimits, "korveld.in line 1: NCS = 0")), "");
}

struct HintCase {
  std::string name;
  ErrorCode code;
  std::string message;
  FileLook look;
  std::string hintStart;  // empty: no hint
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

const FileLook kPlain{};
const FileLook kMark{true, false};
const FileLook kLoneCr{false, true};

const HintCase kHintCases[] = {
    {"byte_order_mark", errors::kBadNumberCharacter,
     "file tessam.in, record 1, column 1: the character with code 239 cannot belong to an integer",
     kMark, "tessam.in starts with a byte-order mark"},
    {"mark_but_error_elsewhere", errors::kBadNumberCharacter,
     "file tessam.dat, record 4, column 1: \"x\" cannot belong to an integer", kMark, ""},
    {"carriage_return_in_a_field", errors::kBadNumberCharacter,
     "file tessam.dat, record 1, column 10: the character with code 13 cannot belong to an integer",
     kPlain, "tessam.dat ends its lines with a carriage return alone"},
    {"end_of_file_after_lone_carriage_returns", errors::kFileOperationFailed,
     "end of file: file tessam.in (unit 5) has no record 2", kLoneCr,
     "tessam.in ends its lines with a carriage return alone"},
    {"end_of_file_of_a_short_file", errors::kFileOperationFailed,
     "end of file: file tessam.in (unit 5) has no record 2", kPlain, ""},
    {"comma", errors::kBadNumberCharacter,
     "file tessam.dat, record 1, column 2: \",\" cannot belong to an integer", kPlain,
     "tessam.dat holds commas"},
    {"comma_in_a_real", errors::kBadNumberCharacter,
     "file tessam.dat, record 1, column 7: \",\" cannot belong to a real", kPlain,
     "tessam.dat holds commas"},
    {"tab", errors::kBadNumberCharacter,
     "file tessam.dat, record 1, column 1: a tab character cannot belong to an integer", kPlain,
     "tessam.dat holds tab characters"},
    {"other_character", errors::kBadNumberCharacter,
     "file tessam.dat, record 1, column 1: \"x\" cannot belong to an integer", kPlain, ""},
    {"no_file_named", errors::kRunOutsideLimits, "korveld.in line 1: NCS = 0", kLoneCr, ""},
};

class FixedColumnHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(FixedColumnHints, MatchTheCause) {
  const HintCase& c = GetParam();
  const std::string hint = fixedColumnHint(RecordError(c.code, c.message), c.look);
  if (c.hintStart.empty()) {
    EXPECT_EQ(hint, "");
  } else {
    EXPECT_EQ(hint.substr(0, c.hintStart.size()), c.hintStart) << hint;
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, FixedColumnHints, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace recordio
