// The answer code: the one-character alphabet of answers, its glyphs, and the keypad that types it.
#pragma once

#include <array>
#include <string_view>

namespace formula {

// Glyphs of the strip that no code draws by itself.
constexpr int braceUpperGlyph = 17;
constexpr int braceLowerGlyph = 18;
constexpr int radicalGlyph = 19;
// The raised 2, 3 and 4 are glyphs 26, 27 and 28: this plus the digit.
constexpr int raisedDigitBase = 24;
constexpr int cursorGlyph = 34;
constexpr int blankGlyph = 35;
constexpr int glyphCount = 41;  // rows of the glyph tables

// The glyph a character of the code draws in one column, or -1 for a structure mark or a character
// outside the alphabet.
int glyphOf(char32_t code);

// Relation signs draw a glyph when typed but nothing when a fraction part is drawn again.
constexpr bool isRelation(char32_t code) {
  return code == U'<' || code == U'>' || code == U'n' || code == U'm';
}

// One button of the keypad: its control, the code it sends, its caption and its place in twips.
struct KeypadKey {
  std::string_view name;
  char32_t code;
  std::u32string_view caption;
  int left, top, width, height;
  double points;
};

// The 32 buttons that send code, row by row.
extern const std::array<KeypadKey, 32> keypadKeys;
// The button that ends the answer and has it judged; it sends no code.
extern const KeypadKey enterKey;

}  // namespace formula
