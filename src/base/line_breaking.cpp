#include "base/line_breaking.h"

#include <utility>

namespace base {

bool opensNoLine(char32_t c) {
  static const Text closing =
      U"。、，．・：；？！゛゜’”）〕］｝〉》」』】ヽヾゝゞ々〻ー"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"｡､｣･ｧｨｩｪｫｬｭｮｯｰﾞﾟ"
      U".,:;?!)]}";
  return closing.find(c) != Text::npos;
}

bool closesNoLine(char32_t c) {
  static const Text opening = U"‘“（〔［｛〈《「『【｢([{";
  return opening.find(c) != Text::npos;
}

namespace {

// A letter, digit or sign of a Latin word, a file name or a path.
bool inWord(char32_t c) {
  return c > U' ' && c < 0x7F;
}

bool isLetterOrDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// The file name or path ("DATA1/SAVE2.DAT") that the characters at end - 1 and end both belong to,
// as [start, wordEnd), or an empty range. Figures and words of the game's lines ("300G") are cut
// as any other characters are.
std::pair<std::size_t, std::size_t> nameAround(const Text& text, std::size_t at, std::size_t end) {
  if (end >= text.size() || end <= at || !inWord(text[end]) || !inWord(text[end - 1])) return {};
  std::size_t start = end;
  while (start > at && inWord(text[start - 1])) --start;
  std::size_t wordEnd = end;
  while (wordEnd < text.size() && inWord(text[wordEnd])) ++wordEnd;
  for (std::size_t i = start; i + 1 < wordEnd; ++i) {
    if (text[i] == U'/' || (text[i] == U'.' && isLetterOrDigit(text[i + 1])))
      return {start, wordEnd};
  }
  return {};
}

// A file name or a path is not cut inside: it goes whole to the next line, or, when it is longer
// than a line, it is cut after a slash, so that each name in it stays whole.
std::size_t keepNameWhole(const Text& text, std::size_t at, std::size_t end, std::size_t measure) {
  auto [start, wordEnd] = nameAround(text, at, end);
  if (start == wordEnd) return end;
  if (start > at && wordEnd - start <= measure) return start;
  for (std::size_t i = end; i > start; --i) {
    if (text[i - 1] == U'/') return i;
  }
  return start > at ? start : end;
}

// Where the line that begins at `at` ends, at most measure + 1 characters on.
std::size_t lineEnd(const Text& text, std::size_t at, std::size_t measure) {
  std::size_t end = at + measure;
  // A blank never begins a line: it stays at the end of the line before, where it is not seen.
  if (text[end] == U' ' || text[end] == U'\u3000') return end + 1;
  auto name = nameAround(text, at, end);
  if (opensNoLine(text[end]) && name.first == name.second) {
    if (end + 1 >= text.size() || !opensNoLine(text[end + 1])) return end + 1;
    std::size_t back = end;
    while (back > at + 1 && opensNoLine(text[back])) --back;
    // A line made only of such characters is cut at the measure: no rule can hold there.
    if (opensNoLine(text[back])) return end;
    end = back;
  }
  end = keepNameWhole(text, at, end, measure);
  std::size_t back = end;
  while (back > at + 1 && closesNoLine(text[back - 1])) --back;
  return closesNoLine(text[back - 1]) ? end : back;
}

}  // namespace

std::vector<Text> breakLines(const Text& text, std::size_t measure) {
  std::vector<Text> lines;
  if (measure == 0) measure = 1;
  std::size_t at = 0;
  while (text.size() - at > measure) {
    std::size_t end = lineEnd(text, at, measure);
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  if (at < text.size() || lines.empty()) lines.push_back(text.substr(at));
  return lines;
}

}  // namespace base
