/*
 * Converts game text between UTF-32 and UTF-8, cuts and pads it, and turns it into numbers and
 * back. The functions share no state and return new strings instead of changing their arguments.
 * Those that subtract lengths compare them first, because the lengths are unsigned and a result
 * below zero would wrap to a huge count.
 */
#include "base/text.h"

#include <cmath>

namespace base {

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (u >> 18));
      out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

Text fromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells how many bytes follow; 9 marks a continuation byte (80 to BF) where a
    // character should start. Such a byte, or a sequence cut off by the end of the text, gives one
    // U+FFFD and uses up one byte.
    std::size_t extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 9;
    if (extra == 9 || (extra > 0 && i + extra >= utf8.size())) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's share of the character: 1F, 0F or 07 for one, two or three
    // following bytes.
    std::uint32_t u = extra == 0 ? b : b & (0x7F >> (extra + 1));
    bool bad = false;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      bad = bad || (c & 0xC0) != 0x80;
      u = (u << 6) | (c & 0x3F);
    }
    out += bad ? U'\uFFFD' : static_cast<char32_t>(u);
    i += extra + 1;
  }
  return out;
}

Text left(const Text& text, std::size_t n) {
  return text.substr(0, n);
}

Text right(const Text& text, std::size_t n) {
  return n >= text.size() ? text : text.substr(text.size() - n);
}

Text mid(const Text& text, std::size_t start, std::size_t n) {
  if (start < 1 || start > text.size()) return Text();
  return text.substr(start - 1, n);
}

Text padLeft(const Text& text, std::size_t width) {
  return text.size() >= width ? text : Text(width - text.size(), U' ') + text;
}

Text padRight(const Text& text, std::size_t width) {
  return text.size() >= width ? text : text + Text(width - text.size(), U' ');
}

Text replaceFirst(const Text& text, const Text& what, const Text& with) {
  // An empty what would be found at position 0 and turn the replacement into an insertion.
  if (what.empty()) return text;
  auto at = text.find(what);
  if (at == Text::npos) return text;
  Text out = text;
  out.replace(at, what.size(), with);
  return out;
}

double numericValue(const Text& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == U' ' || text[i] == U'\t')) ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
    if (text[i] == U'-') sign = -1;
    ++i;
  }
  double value = 0;
  bool any = false;
  while (i < text.size() && text[i] >= U'0' && text[i] <= U'9') {
    value = value * 10 + static_cast<double>(text[i] - U'0');
    any = true;
    ++i;
  }
  if (i < text.size() && text[i] == U'.') {
    ++i;
    double scale = 0.1;
    while (i < text.size() && text[i] >= U'0' && text[i] <= U'9') {
      value += scale * static_cast<double>(text[i] - U'0');
      scale /= 10;
      any = true;
      ++i;
    }
  }
  return any ? sign * value : 0.0;
}

std::int32_t wholeValue(const Text& text) {
  double v = std::nearbyint(numericValue(text));
  // The limits come before the cast, since converting a double that does not fit is undefined.
  // Rounding is already done: 2.5 is 2 here and 3.5 is 4.
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

Text numText(std::int64_t n) {
  // Adding 1 before negating keeps the smallest 64-bit value from overflowing: -5 gives 4, then 5.
  std::uint64_t magnitude =
      n < 0 ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  return Text(digits.begin(), digits.end());
}

}  // namespace base
