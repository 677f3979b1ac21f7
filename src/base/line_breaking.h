// Japanese line breaking for the boxes that print text in lines of a fixed number of characters.
#pragma once

#include <cstddef>
#include <vector>

#include "base/text.h"

namespace base {

// Characters that may not begin a line: closing brackets and punctuation, small kana, the long
// vowel mark and the iteration marks.
bool opensNoLine(char32_t c);
// Characters that may not end a line: opening brackets.
bool closesNoLine(char32_t c);

// Cuts a text into lines of `measure` characters, except where a line would begin with a
// character that may not begin one: a single such character hangs on the line before (which then
// holds measure + 1), a run of them takes the character before it along to the next line. An
// opening bracket at a line's end moves to the next line. A file name or a path is not cut: it
// begins the next line, and one longer than a line is cut after a slash. A blank never begins a
// line. An empty
// text is one empty line.
std::vector<Text> breakLines(const Text& text, std::size_t measure);

}  // namespace base
