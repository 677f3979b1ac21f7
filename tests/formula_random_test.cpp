// Long random typing on the answer box, backspace included: the answer code always follows the
// keys, nothing is drawn outside the box, and backspacing everything leaves only the cursor.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/picture.h"
#include "base/text.h"
#include "formula/answer_code.h"
#include "formula/formula_input.h"

namespace {

using base::Picture;
using base::Text;
using formula::DrawOp;

// Glyph ink in pixel columns 1 to 6 and rows 0 to 14, the cursor's in columns 2 to 6: the erasing
// rectangles and the brace's blanking leave the cells' other edges alone.
Picture testStrip() {
  // The 37 glyph cells are 8 pixels wide, so the last ink column is 8 * 36 + 6 = 294 and fits the
  // strip's 303.
  Picture strip(303, 19, 0);
  for (int g = 0; g <= 36; ++g) {
    if (g == formula::blankGlyph) continue;
    const int first = g == formula::cursorGlyph ? 2 : 1;
    // Each glyph gets its own colour and none is black: the largest factor, 37, gives channels
    // 185, 111 and 37, so no channel carries into the next.
    strip.fillRect(8 * g + first, 0, 8 * g + 6, 14, 0x050301u * static_cast<base::Rgb>(g + 1));
  }
  return strip;
}

std::string shown(const Text& keys) {
  std::string out;
  for (char32_t k : keys) out += k == 8 ? std::string("\\b") : base::toUtf8(Text(1, k));
  return out;
}

bool inside(const DrawOp& op, const Picture& box) {
  auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < box.width() && y < box.height(); };
  // A glyph operation is checked by its top left corner alone, so its 8 x 16 cell supplies the far
  // corner.
  if (op.kind == DrawOp::Kind::glyph) return in(op.x1, op.y1) && in(op.x1 + 7, op.y1 + 15);
  return in(op.x1, op.y1) && in(op.x2, op.y2);
}

TEST(FormulaRandomTest, TypingAndBackspacingKeepTheCodeAndTheBoxInOrder) {
  // Repeated characters weight the draw: k comes up 6 times and backspace 10 times in 54, so
  // fractions are often opened, closed and reopened.
  const Text keys = U"0123456789+-p*/()x,yabc=<>nm.rrrjjj[kkkkkk\b\b\b\b\b\b\b\b\b\bA ";
  // The fixed seed makes a failing round repeat.
  std::mt19937 random(20240611);
  Picture pracg1(369, 49), pracg2(369, 81);
  Picture strip = testStrip();
  std::array<std::int32_t, 41> sheetX{}, sheetY{};
  for (int g = 0; g < formula::glyphCount; ++g) sheetX[g] = g;
  std::vector<DrawOp> trace;

  for (int round = 0; round < 400; ++round) {
    Picture kaitouw(281, 89);
    formula::FormulaState state;
    formula::FormulaBoxes boxes{&pracg1, &pracg2, &kaitouw, &strip, &sheetX, &sheetY, &trace};
    // The empty text draws the cursor before any key; this picture is what backspacing must
    // restore.
    formula::formulaInput(state, boxes, U"", 3);
    const Picture onlyCursor = kaitouw;

    Text typed;
    const int length = 20 + static_cast<int>(random() % 300);
    for (int n = 0; n < length; ++n) {
      const char32_t key = keys[random() % keys.size()];
      typed += key;
      const Text before = state.answerText;
      trace.clear();
      const auto outcome = formula::formulaKey(state, boxes, Text(1, key), 3);
      ASSERT_EQ(outcome.answer, state.answerText);
      if (outcome.refused) {
        ASSERT_EQ(outcome.answer, before) << shown(typed);
      } else if (key == 8) {
        // An accepted backspace implies a nonempty answer, so back() is valid. A raised digit
        // leaves with its j: x2j becomes x.
        const std::size_t removed = before.back() == U'j' ? 2 : 1;
        ASSERT_EQ(outcome.answer, before.substr(0, before.size() - removed)) << shown(typed);
      } else {
        ASSERT_EQ(outcome.answer, before + key) << shown(typed);
      }
      for (const auto& op : trace)
        ASSERT_TRUE(inside(op, kaitouw)) << describe(op) << " after " << shown(typed);
    }

    // At most 319 keys were typed and each accepted backspace shortens the answer, so a refusal
    // should end the loop early; the bound stops a run that never empties.
    for (int n = 0; n < 1000; ++n) {
      trace.clear();
      if (formula::formulaKey(state, boxes, U"\b", 3).refused) break;
      typed += U'\b';
      for (const auto& op : trace)
        ASSERT_TRUE(inside(op, kaitouw)) << describe(op) << " after " << shown(typed);
    }
    ASSERT_EQ(state.answerText, U"") << shown(typed);
    ASSERT_EQ(kaitouw.kept(), onlyCursor.kept()) << shown(typed);
  }
}

}  // namespace
