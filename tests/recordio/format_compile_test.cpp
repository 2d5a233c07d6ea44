// Compiling format texts: the accepted notation, shown by writing the
// compiled items back as a canonical text (^ marks the reversion point), and
// a table of bad texts with the error class, number and column they stop at.
#include <gtest/gtest.h>

#include <string>

#include "recordio/format_spec.h"
#include "recordio/record_error.h"

namespace recordio {
namespace {

std::string canonical(const FormatSpec& spec) {
  std::string out;
  bool needComma = false;
  const auto& items = spec.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const EditItem& item = items[i];
    if (item.kind == EditKind::GroupEnd) {
      out += ")";
      needComma = true;
      continue;
    }
    if (needComma) out += ",";
    needComma = true;
    if (i == spec.reversionPoint() && i != 0) out += "^";
    const std::string r = item.repeat != 1 ? std::to_string(item.repeat) : "";
    const std::string w = std::to_string(item.width);
    const std::string d = std::to_string(item.digits);
    switch (item.kind) {
      case EditKind::GroupStart:
        out += r + "(";
        needComma = false;
        break;
      case EditKind::Integer: out += r + "I" + w + (item.digits != 1 ? "." + d : ""); break;
      case EditKind::Fixed: out += r + "F" + w + "." + d; break;
      case EditKind::Exponent:
        out += r + "E" + w + "." + d;
        if (item.exponentWidth)
          out += std::string(1, item.exponentLetter) + std::to_string(item.exponentWidth);
        break;
      case EditKind::Double: out += r + "D" + w + "." + d; break;
      case EditKind::Extended: out += r + "Q" + w + "." + d; break;
      case EditKind::General:
        out += r + "G" + w + "." + d;
        if (item.exponentWidth) out += "E" + std::to_string(item.exponentWidth);
        break;
      case EditKind::Logical: out += r + "L" + w; break;
      case EditKind::Characters: out += r + "A" + (item.width ? w : ""); break;
      case EditKind::Hex: out += r + "Z" + (item.width ? w : ""); break;
      case EditKind::Literal: {
        out += "'";
        for (char c : item.literal) out += c == '\'' ? std::string("''") : std::string(1, c);
        out += "'";
        break;
      }
      case EditKind::Skip: out += std::to_string(item.count) + "X"; break;
      case EditKind::TabTo: out += "T" + std::to_string(item.count); break;
      case EditKind::TabLeft: out += "TL" + std::to_string(item.count); break;
      case EditKind::TabRight: out += "TR" + std::to_string(item.count); break;
      case EditKind::RecordEnd:
        out += std::string(static_cast<std::size_t>(item.count), '/');
        break;
      case EditKind::Colon: out += ":"; break;
      case EditKind::SignPlusOff: out += "SS"; break;
      case EditKind::SignPlusOn: out += "SP"; break;
      case EditKind::BlankNull: out += "BN"; break;
      case EditKind::BlankZero: out += "BZ"; break;
      case EditKind::Scale: out += std::to_string(item.count) + "P"; break;
      case EditKind::NoAdvance: out += "$"; break;
      case EditKind::GroupEnd: break;
    }
  }
  return out;
}

struct GoodFormat {
  const char* text;
  FormatOrigin origin;
  const char* expected;
};

class CompilesTo : public ::testing::TestWithParam<GoodFormat> {};

TEST_P(CompilesTo, CanonicalText) {
  const GoodFormat& c = GetParam();
  EXPECT_EQ(canonical(FormatSpec::compile(c.text, c.origin)), c.expected) << c.text;
}

constexpr auto R = FormatOrigin::RunTime;
constexpr auto F = FormatOrigin::Fixed;

INSTANTIATE_TEST_SUITE_P(
    Notation, CompilesTo,
    ::testing::Values(
        GoodFormat{"( 1 0 I 2 )", R, "(10I2)"}, GoodFormat{"(10i2,f5.2)", R, "(10I2,F5.2)"},
        GoodFormat{"  (6I2,F5.2) and some words", R, "(6I2,F5.2)"},
        GoodFormat{"(6I2,F5.2))(((", R, "(6I2,F5.2)"}, GoodFormat{"(I2I3)", R, "(I2,I3)"},
        GoodFormat{"(I2 1X A1)", R, "(I21,1X,A1)"},
        GoodFormat{"(I5.0,I5.5,I5.1)", R, "(I5.0,I5.5,I5)"}, GoodFormat{"(//)", R, "(//)"},
        GoodFormat{"(I2,/ / /,I3)", R, "(I2,///,I3)"}, GoodFormat{"(2/)", F, "(//)"},
        GoodFormat{"(I2,2//)", F, "(I2,///)"}, GoodFormat{"(X,2X, 1 2 X)", R, "(1X,2X,12X)"},
        GoodFormat{"(E10.3,E10.3E2,e10.3d3,E10.3Q4,D8.2,Q8.2,G9.2,G9.2E3)", R,
                   "(E10.3,E10.3E2,E10.3D3,E10.3Q4,D8.2,Q8.2,G9.2,G9.2E3)"},
        GoodFormat{"(G9.2D8.2)", R, "(G9.2,D8.2)"},
        GoodFormat{"(L2,Z,Z8,A,A2000,2A3)", R, "(L2,Z,Z8,A,A2000,2A3)"},
        GoodFormat{"(2P,-3P,+1P,0P,F5.2,1PF5.2)", R, "(2P,-3P,1P,0P,F5.2,1P,F5.2)"},
        GoodFormat{"(S,SP,SS,BN,BZ,:,$,\\,T5,TL2,TR3,t 1 0)", R,
                   "(SS,SP,SS,BN,BZ,:,$,$,T5,TL2,TR3,T10)"},
        GoodFormat{"(1X,'IT''S',3HA'b,'''')", R, "(1X,'IT''S','A''b','''')"},
        GoodFormat{"(3H)A),I2)", R, "(')A)',I2)"}, GoodFormat{"(' a  b ')", R, "(' a  b ')"},
        GoodFormat{"(I2,(I3),2(I4))", R, "(I2,(I3),^2(I4))"}, GoodFormat{"((I2))", R, "(^(I2))"},
        GoodFormat{"(1X,2(I2,(I3)),I4)", R, "(1X,^2(I2,(I3)),I4)"},
        GoodFormat{"(1X(I2))", R, "(1X,^(I2))"}, GoodFormat{"(2(1X),A)", R, "(^2(1X),A)"},
        GoodFormat{"()", R, "()"}, GoodFormat{"('1',132('*'))", F, "('1',^132('*'))"}));

// A bad text: where compiling stops and with which error.
struct BadFormat {
  const char* text;
  FormatOrigin origin;
  ErrorClass errorClass;
  int number;
  int column;
};

class RejectsFormat : public ::testing::TestWithParam<BadFormat> {};

TEST_P(RejectsFormat, ClassNumberAndColumn) {
  const BadFormat& c = GetParam();
  try {
    FormatSpec::compile(c.text, c.origin);
    FAIL() << "compiled: " << c.text;
  } catch (const RecordError& e) {
    EXPECT_EQ(e.errorClass(), c.errorClass) << c.text << ": " << e.what();
    EXPECT_EQ(e.number(), c.number) << c.text << ": " << e.what();
    EXPECT_NE(e.message().find("at column " + std::to_string(c.column) + ":"), std::string::npos)
        << c.text << ": " << e.what();
  }
}

constexpr auto PC = ErrorClass::PC;
constexpr auto FM = ErrorClass::FM;

INSTANTIATE_TEST_SUITE_P(
    Errors, RejectsFormat,
    ::testing::Values(BadFormat{"", R, PC, 2, 1},
                      // Blanks that pad a line are no part of what was written.
                      BadFormat{"                ", R, PC, 2, 1}, BadFormat{"I2", R, PC, 2, 1},
                      BadFormat{"  A(I2)", R, PC, 2, 3}, BadFormat{"(I2", R, PC, 4, 4},
                      BadFormat{"((I2)", R, PC, 4, 6}, BadFormat{"(3", R, PC, 4, 3},
                      BadFormat{"(I2,3", R, PC, 4, 6}, BadFormat{"(I2,-", R, PC, 4, 6},
                      BadFormat{"(nI2,F5.2)", R, FM, 6, 2}, BadFormat{"(I2,\"A\")", R, FM, 6, 5},
                      BadFormat{"(BX)", R, FM, 6, 3}, BadFormat{"(E10.3I2)", R, FM, 6, 7},
                      BadFormat{"(E10.3 X)", R, FM, 6, 8}, BadFormat{"(I2,)", R, FM, 5, 5},
                      BadFormat{"(,I2)", R, FM, 5, 2}, BadFormat{"(I2,,I3)", R, FM, 5, 5},
                      BadFormat{"(I2,", R, FM, 5, 5}, BadFormat{"(0I2)", R, FM, 7, 2},
                      BadFormat{"(0(I2))", R, FM, 7, 2}, BadFormat{"(0A)", R, FM, 7, 2},
                      BadFormat{"(-2I2)", R, FM, 7, 2}, BadFormat{"(+2(I2))", R, FM, 7, 2},
                      BadFormat{"(F5)", R, FM, 4, 4}, BadFormat{"(E10)", R, FM, 4, 5},
                      BadFormat{"(F5.)", R, FM, 9, 5}, BadFormat{"(I2.)", R, FM, 9, 5},
                      BadFormat{"(F5.23I2)", R, FM, 9, 5}, BadFormat{"(I2.3)", R, FM, 9, 5},
                      BadFormat{"(I300)", R, FM, 14, 3}, BadFormat{"(F5.300)", R, FM, 14, 5},
                      BadFormat{"(E10.3E256)", R, FM, 14, 8}, BadFormat{"(Z256)", R, FM, 14, 3},
                      BadFormat{"(99999999999I2)", R, FM, 14, 2}, BadFormat{"(2/)", R, FM, 11, 2},
                      BadFormat{"(-2/)", F, FM, 11, 2}, BadFormat{"(2'AB')", R, FM, 11, 2},
                      BadFormat{"(I2,2,I3)", R, FM, 11, 5}, BadFormat{"(2:)", R, FM, 11, 2},
                      BadFormat{"(2T5)", R, FM, 11, 2}, BadFormat{"(2SP)", R, FM, 11, 2},
                      BadFormat{"(2BN)", R, FM, 11, 2}, BadFormat{"(2$)", R, FM, 11, 2},
                      BadFormat{"(I)", R, FM, 2, 3}, BadFormat{"(I0)", R, FM, 2, 3},
                      BadFormat{"(F0.0)", R, FM, 2, 3}, BadFormat{"(L)", R, FM, 2, 3},
                      BadFormat{"(T)", R, FM, 2, 3}, BadFormat{"(TL0)", R, FM, 2, 4},
                      BadFormat{"(TR)", R, FM, 2, 4}, BadFormat{"(0X)", R, FM, 2, 2},
                      BadFormat{"(-1X)", R, FM, 2, 2}, BadFormat{"(P)", R, FM, 2, 2},
                      BadFormat{"(+0P)", R, FM, 2, 2}, BadFormat{"(-P)", R, FM, 2, 2},
                      BadFormat{"(E10.3E)", R, FM, 2, 8}, BadFormat{"('AB)", R, FM, 13, 2},
                      BadFormat{"(I2,'It''s)", R, FM, 13, 5}, BadFormat{"(H)", R, FM, 15, 2},
                      BadFormat{"(0H)", R, FM, 15, 3}, BadFormat{"(5Hab)", R, FM, 15, 3},
                      BadFormat{"(A0)", R, FM, 15, 3}, BadFormat{"(Z0)", R, FM, 15, 3}));

}  // namespace
}  // namespace recordio
