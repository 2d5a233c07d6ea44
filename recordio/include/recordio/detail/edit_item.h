// One item of a compiled format: a data field, a control item, or the start
// or end of a group.
//
// FormatSpec keeps these in one flat list; a group start knows the index of
// its end and the end knows its start, so the walker jumps without searching.
// Group starts also carry what the compiler found out about their contents,
// which lets the walker repeat a group of positioning items in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace recordio {

enum class EditKind : std::uint8_t {
  GroupStart,
  GroupEnd,
  // data items
  Integer,     // Iw, Iw.m
  Fixed,       // Fw.d
  Exponent,    // Ew.d, Ew.dEe, Ew.dDe, Ew.dQe
  Double,      // Dw.d
  Extended,    // Qw.d
  General,     // Gw.d, Gw.dEe
  Logical,     // Lw
  Characters,  // A, Aw
  Hex,         // Z, Zw
  // control items
  Literal,      // 'text' or nHtext
  Skip,         // nX
  TabTo,        // Tc
  TabLeft,      // TLn
  TabRight,     // TRn
  RecordEnd,    // /, //, r/
  Colon,        // :
  SignPlusOff,  // S, SS
  SignPlusOn,   // SP
  BlankNull,    // BN
  BlankZero,    // BZ
  Scale,        // kP
  NoAdvance,    // $ or backslash
};

bool isDataEdit(EditKind kind);

// A position change p -> max(floor, p + shift). Every positioning item has
// this form (Tc is a floor of c with a shift of minus infinity) and so does
// any sequence or repetition of them, which makes a repeated group of
// positioning items cost one step however large its repeat count.
struct PositionMap {
  static constexpr std::int64_t kLimit = std::int64_t{1} << 60;  // sums of two stay in range
  std::int64_t floor = 1;
  std::int64_t shift = 0;

  std::int64_t apply(std::int64_t position) const;
  PositionMap then(const PositionMap& next) const;
  PositionMap repeated(std::int64_t times) const;
};

// What a group does when it holds no data item, no record end and no literal:
// it only moves the position and sets modes, the same way every time.
struct PlainGroupEffect {
  PositionMap position;               // one pass over the group's items
  std::optional<bool> plusOn;         // last S/SS/SP inside, if any
  std::optional<bool> blankZero;      // last BN/BZ inside, if any
  std::optional<std::int32_t> scale;  // last kP inside, if any
  bool noAdvance = false;             // a $ or backslash inside
  bool hasColon = false;
};

struct EditItem {
  EditKind kind = EditKind::GroupStart;
  std::int32_t repeat = 1;         // data items and group starts
  std::int32_t width = 0;          // w (0 for A or Z without a width)
  std::int32_t digits = 0;         // d of F/E/D/Q/G, m of Iw.m (1 when not written)
  std::int32_t exponentWidth = 0;  // e of Ew.dEe / Gw.dEe, 0 when not written
  char exponentLetter = 'E';       // E, D or Q
  std::int32_t count = 0;          // n of nX/TLn/TRn, c of Tc, r of r/, k of kP
  std::string literal;             // the characters of a literal
  std::size_t partner = 0;         // group start <-> group end
  std::size_t column = 0;  // 1-based column of the item in the format text (or in the user's line)
  // Group starts only: set when the group can be repeated in one step.
  std::optional<PlainGroupEffect> plain;
  bool groupHasLiteral = false;  // group start: a literal somewhere inside
  bool groupHasDataOrRecordEnd = false;
};

}  // namespace recordio
