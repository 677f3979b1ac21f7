#include "base/line_breaking.h"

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

// Where the line that begins at `at` ends, at most measure + 1 characters on.
std::size_t lineEnd(const Text& text, std::size_t at, std::size_t measure) {
  std::size_t end = at + measure;
  if (opensNoLine(text[end])) {
    if (end + 1 >= text.size() || !opensNoLine(text[end + 1])) return end + 1;
    std::size_t back = end;
    while (back > at + 1 && opensNoLine(text[back])) --back;
    // A line made only of such characters is cut at the measure: no rule can hold there.
    if (opensNoLine(text[back])) return end;
    end = back;
  }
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
