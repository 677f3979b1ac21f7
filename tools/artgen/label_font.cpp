/*
 * Paints digits, capitals and a few signs into a canvas from a built-in table of bit strings.
 * drawLabel looks up one shape per character and enlarges it, while labelWidth works from the
 * character count alone, so a caller can centre a label before drawing it. Both rest on the same
 * advance of four font columns per character and must change together.
 */
#include "label_font.h"

#include <cctype>
#include <map>

namespace artgen {

namespace {

// Five rows of three columns each, top row first.
const std::map<char, const char*>& shapes() {
  static const std::map<char, const char*> font = {
      {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"},
      {'3', "111001111001111"}, {'4', "101101111001001"}, {'5', "111100111001111"},
      {'6', "111100111101111"}, {'7', "111001001010010"}, {'8', "111101111101111"},
      {'9', "111101111001111"}, {'A', "010101111101101"}, {'B', "110101110101110"},
      {'C', "011100100100011"}, {'D', "110101101101110"}, {'E', "111100110100111"},
      {'F', "111100110100100"}, {'G', "011100101101011"}, {'H', "101101111101101"},
      {'I', "111010010010111"}, {'J', "001001001101010"}, {'K', "101101110101101"},
      {'L', "100100100100111"}, {'M', "101111111101101"}, {'N', "110101101101101"},
      {'O', "010101101101010"}, {'P', "110101110100100"}, {'Q', "010101101110011"},
      {'R', "110101110101101"}, {'S', "011100010001110"}, {'T', "111010010010010"},
      {'U', "101101101101111"}, {'V', "101101101101010"}, {'W', "101101111111101"},
      {'X', "101101010101101"}, {'Y', "101101010010010"}, {'Z', "111001010100111"},
      {'-', "000000111000000"}, {',', "000000000010100"}, {'.', "000000000000010"},
      {':', "000010000010000"}, {'/', "001001010100100"}, {'(', "010100100100010"},
      {')', "010001001001010"}, {'=', "000111000111000"}, {'+', "000010111010000"},
      {' ', "000000000000000"},
  };
  return font;
}

}  // namespace

// Three columns and a blank per character, less the last blank: "12" at scale 2 takes (2 * 4 - 1)
// * 2 = 14 pixels.
int labelWidth(const std::string& text, int scale) {
  return text.empty() ? 0 : (static_cast<int>(text.size()) * 4 - 1) * scale;
}

int drawLabel(Canvas& canvas, int x, int y, const std::string& text, Pixel ink, int scale) {
  int cx = x;
  for (char ch : text) {
    // toupper is undefined for negative values, hence the cast for bytes above 127.
    auto it = shapes().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    // A byte without a shape becomes a solid block, so it shows up instead of leaving a gap.
    const char* bits = it == shapes().end() ? "111111111111111" : it->second;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (bits[r * 3 + c] == '1')
          for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i) canvas.set(cx + c * scale + i, y + r * scale + j, ink);
    cx += 4 * scale;
  }
  return labelWidth(text, scale);
}

}  // namespace artgen
