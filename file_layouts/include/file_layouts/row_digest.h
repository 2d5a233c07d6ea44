// The digest of one row of a CSV file: 64 bits over its fields as the CSV
// reader hands them on (quotes removed), each field preceded by its length
// so that "a","bc" and "ab","c" differ. csvprep stores the digest of every
// converted row and compares it when it joins, so that a CSV file that was
// sorted, edited or replaced by another of as many rows is refused instead
// of getting the clusters of other cases. The mixing is MurmurHash64A's: a
// changed byte changes about half of the bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace file_layouts {

class RowDigest {
 public:
  void addField(std::string_view text) {
    std::uint64_t length = text.size();
    for (int b = 0; b < 8; ++b, length >>= 8) bytes_ += static_cast<char>(length & 0xFF);
    bytes_.append(text);
  }

  std::uint64_t value() const { return murmur64(bytes_); }

  void clear() { bytes_.clear(); }

 private:
  static std::uint64_t murmur64(std::string_view bytes) {
    constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995ULL;
    constexpr int kShift = 47;
    constexpr std::uint64_t kSeed = 0x5eed0fca5e1d5ULL;
    const auto byteAt = [&](std::size_t i) {
      return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i]));
    };
    std::uint64_t hash = kSeed ^ (bytes.size() * kMultiplier);
    const std::size_t blocks = bytes.size() / 8;
    for (std::size_t block = 0; block < blocks; ++block) {
      std::uint64_t k = 0;
      for (int b = 7; b >= 0; --b) k = (k << 8) | byteAt(block * 8 + static_cast<std::size_t>(b));
      k *= kMultiplier;
      k ^= k >> kShift;
      k *= kMultiplier;
      hash ^= k;
      hash *= kMultiplier;
    }
    const std::size_t tail = blocks * 8;
    if (tail < bytes.size()) {
      for (std::size_t i = bytes.size(); i-- > tail;) hash ^= byteAt(i) << (8 * (i - tail));
      hash *= kMultiplier;
    }
    hash ^= hash >> kShift;
    hash *= kMultiplier;
    hash ^= hash >> kShift;
    return hash;
  }

  std::string bytes_;
};

// A digest as case_ids.csv writes it: 16 lower-case hexadecimal digits.
inline std::string digestText(std::uint64_t digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, digest >>= 4)
    text[static_cast<std::size_t>(i)] = kDigits[digest & 0xF];
  return text;
}

}  // namespace file_layouts
