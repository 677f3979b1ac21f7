// The answer code: the one-character alphabet of answers and its glyphs. The keypad that types it
// is laid out in keypad_layout.h.
#pragma once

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

}  // namespace formula
