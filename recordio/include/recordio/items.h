// The list items of a formatted READ or WRITE.
//
// A READ fills variables, so an InputItem refers to one: a 32-bit integer, a
// binary32 real, or a fixed-length character string. A WRITE sends values,
// so an OutputItem holds one, or a binary64 real, which F editing rounds
// once from its own digits. Both convert implicitly, which lets a call site
// read like the item list it stands for:
//
//   units.write(6, echoFormat, {L, MAPN, M});
//   units.read(5, lineFormat, {ncases});
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace recordio {

enum class ItemKind { Integer, Real, Real64, Characters };

class InputItem {
 public:
  InputItem(std::int32_t& value) : kind_(ItemKind::Integer), target_(&value), length_(4) {}
  InputItem(float& value) : kind_(ItemKind::Real), target_(&value), length_(4) {}
  // A character variable of chars.size() characters (no terminator).
  InputItem(std::span<char> chars)
      : kind_(ItemKind::Characters), target_(chars.data()), length_(chars.size()) {}

  // An integer whose I field may be filled with asterisks, as a WRITE fills
  // a field too narrow for its value: such a field reads as `asterisks`
  // instead of stopping the READ. Every other field reads as for an integer.
  static InputItem integerOrAsterisks(std::int32_t& value, std::int32_t asterisks) {
    InputItem item(value);
    item.readsAsterisks_ = true;
    item.asterisks_ = asterisks;
    return item;
  }
  bool readsAsterisks() const { return readsAsterisks_; }
  std::int32_t asterisksValue() const { return asterisks_; }

  ItemKind kind() const { return kind_; }
  std::int32_t& integer() const { return *static_cast<std::int32_t*>(target_); }
  float& real() const { return *static_cast<float*>(target_); }
  // The bytes an A field fills: the string, or the 4 bytes of an integer
  // cell, lowest-addressed first.
  char* bytes() const { return static_cast<char*>(target_); }
  std::size_t length() const { return length_; }

 private:
  ItemKind kind_;
  void* target_;
  std::size_t length_;
  bool readsAsterisks_ = false;
  std::int32_t asterisks_ = 0;
};

class OutputItem {
 public:
  OutputItem(std::int32_t value) : kind_(ItemKind::Integer), integer_(value) {}
  OutputItem(float value) : kind_(ItemKind::Real), real_(value) {}
  OutputItem(double value) : kind_(ItemKind::Real64), real64_(value) {}
  // The characters must outlive the WRITE.
  OutputItem(std::string_view chars) : kind_(ItemKind::Characters), chars_(chars) {}

  ItemKind kind() const { return kind_; }
  std::int32_t integer() const { return integer_; }
  float real() const { return real_; }
  double real64() const { return real64_; }
  // For an integer, its 4 bytes lowest-addressed first (A editing).
  std::string_view chars() const;

 private:
  ItemKind kind_;
  std::int32_t integer_ = 0;
  float real_ = 0.0f;
  double real64_ = 0.0;
  std::string_view chars_;
};

}  // namespace recordio
