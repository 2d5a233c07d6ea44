// The small values the format walker hands a transfer: the data edit for
// one list item, and a literal to place. They carry the descriptor and its
// numbers and the column in the format text for messages; repeat counts and
// what the compiler found out about groups stay with the walker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "recordio/detail/edit_item.h"

namespace recordio {

struct DataEdit {
  EditKind kind = EditKind::Integer;
  std::int32_t width = 0;          // w (0 for A or Z without a width)
  std::int32_t digits = 0;         // d of F/E/D/Q/G, m of Iw.m
  std::int32_t exponentWidth = 0;  // e of Ew.dEe / Gw.dEe, 0 when not written
  char exponentLetter = 'E';       // E, D or Q
  std::size_t column = 0;          // 1-based column in the format text

  static DataEdit of(const EditItem& item) {
    return {item.kind,          item.width,          item.digits,
            item.exponentWidth, item.exponentLetter, item.column};
  }
};

struct LiteralEdit {
  std::string_view text;  // valid while the FormatSpec lives
  std::size_t column = 0;
};

}  // namespace recordio
