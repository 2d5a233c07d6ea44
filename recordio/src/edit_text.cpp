// The written form of an edit, for the messages that name a field.
#include "edit_text.h"

namespace recordio {

std::string describeEdit(const DataEdit& item) {
  const std::string w = std::to_string(item.width);
  const std::string d = std::to_string(item.digits);
  const std::string e =
      item.exponentWidth ? std::string(1, item.exponentLetter) + std::to_string(item.exponentWidth)
                         : "";
  switch (item.kind) {
    case EditKind::Integer: return "I" + w + (item.digits != 1 ? "." + d : "");
    case EditKind::Fixed: return "F" + w + "." + d;
    case EditKind::Exponent: return "E" + w + "." + d + e;
    case EditKind::Double: return "D" + w + "." + d;
    case EditKind::Extended: return "Q" + w + "." + d;
    case EditKind::General: return "G" + w + "." + d + e;
    case EditKind::Logical: return "L" + w;
    case EditKind::Characters: return item.width ? "A" + w : "A";
    case EditKind::Hex: return item.width ? "Z" + w : "Z";
    default: return "item";
  }
}

std::string describeEdit(const LiteralEdit& edit) { return "'" + printable(edit.text) + "'"; }

std::string itemName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Integer: return "an integer";
    case ItemKind::Real: return "a real";
    case ItemKind::Real64: return "a double-precision real";
    case ItemKind::Characters: return "a character item";
  }
  return "an item";
}

std::string printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = '?';
  }
  return out;
}

}  // namespace recordio
