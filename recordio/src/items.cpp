// The character view of an output item under A editing.
#include "recordio/items.h"

namespace recordio {

// A numeric cell is its bytes in memory order, lowest-addressed first, which
// is how a program that stored text in integer cells expects to see it.
std::string_view OutputItem::chars() const {
  switch (kind_) {
    case ItemKind::Integer: return {reinterpret_cast<const char*>(&integer_), sizeof integer_};
    case ItemKind::Real: return {reinterpret_cast<const char*>(&real_), sizeof real_};
    case ItemKind::Real64: return {reinterpret_cast<const char*>(&real64_), sizeof real64_};
    case ItemKind::Characters: return chars_;
  }
  return chars_;
}

}  // namespace recordio
