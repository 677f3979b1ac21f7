// Game text: UTF-32 strings, so every length counts characters and a full-width character counts
// one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

using Text = std::u32string;

std::string toUtf8(std::u32string_view text);
Text fromUtf8(std::string_view utf8);

// The first n characters (all of them when the text is shorter).
Text left(const Text& text, std::size_t n);
// The last n characters.
Text right(const Text& text, std::size_t n);
// n characters from the 1-based position start; the rest of the text when n is npos.
Text mid(const Text& text, std::size_t start, std::size_t n = Text::npos);
// Padded with blanks on the left (right-aligned) or right to width characters; never cut.
Text padLeft(const Text& text, std::size_t width);
Text padRight(const Text& text, std::size_t width);
// The first occurrence of what replaced by with; the text unchanged when what does not occur.
Text replaceFirst(const Text& text, const Text& what, const Text& with);

// The number a text starts with: leading blanks are skipped, an optional sign is taken, and the
// number ends where it cannot continue. A text that starts with no number is worth 0.
double numericValue(const Text& text);
// numericValue rounded to a whole number, half to even as the run time rounds.
std::int32_t wholeValue(const Text& text);

// A number as decimal text without the sign position: numText(12) is "12". A negative number
// loses its minus sign, as the run time's display formatting does once its sign position is cut.
Text numText(std::int64_t n);

}  // namespace base
