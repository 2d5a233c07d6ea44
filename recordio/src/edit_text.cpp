// The written form of an edit item, for the messages that name a field.
#include "edit_text.h"

namespace recordio {

std::string describeEdit(const EditItem& item) {
  const std::string w = std::to_string(item.width);
  const std::string d = std::to_string(item.digits);
  const std::string e = item.exponentWidth ? std::string(1, item.exponentLetter) + std::to_string(item.exponentWidth) : "";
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
    case EditKind::Literal: return "'" + item.literal + "'";
    default: return "item";
  }
}

}  // namespace recordio
