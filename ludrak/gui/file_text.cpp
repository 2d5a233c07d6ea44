// A UTF-8 decoder that keeps what it cannot decode, and its encoder.
#include "gui/file_text.h"

namespace ludrak {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + the byte, for bytes 0x80 to 0xFF

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the UTF-8 sequence at text[at], with its length; length
// 0 when the bytes there are no valid sequence (a stray continuation byte,
// a cut sequence, an overlong form, a surrogate, a value beyond U+10FFFF).
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  length = 0;
  std::size_t size = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (at + size > text.size()) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    if (!isContinuation(byte(i))) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  length = size;
  return value;
}

void appendUtf8(std::string& bytes, char32_t value) {
  if (value < 0x80) {
    bytes += static_cast<char>(value);
  } else if (value < 0x800) {
    bytes += static_cast<char>(0xC0 | (value >> 6));
    bytes += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    bytes += static_cast<char>(0xE0 | (value >> 12));
    bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (value >> 18));
    bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace

QString shownText(std::string_view fileBytes) {
  QString shown;
  for (std::size_t at = 0; at < fileBytes.size();) {
    const auto byte = static_cast<unsigned char>(fileBytes[at]);
    if (byte < 0x80) {
      shown += QChar(static_cast<char16_t>(byte));
      ++at;
      continue;
    }
    std::size_t length = 0;
    const char32_t value = decodeAt(fileBytes, at, length);
    if (length == 0) {
      shown += QChar(static_cast<char16_t>(kEscapeBase + byte));
      ++at;
      continue;
    }
    shown += QString::fromUcs4(&value, 1);
    at += length;
  }
  return shown;
}

std::string fileBytes(const QString& shown) {
  std::string bytes;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const char16_t unit = shown[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < shown.size() &&
        QChar::isLowSurrogate(shown[i + 1].unicode())) {
      appendUtf8(bytes, QChar::surrogateToUcs4(unit, shown[i + 1].unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      appendUtf8(bytes, 0xFFFD);  // a lone surrogate that stands for no byte
    } else {
      appendUtf8(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace ludrak
