// The formula routine: answer code in, one character at a time, typeset mathematics out, drawn from
// the glyph strip into one of the battle window's three formula boxes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/picture.h"
#include "base/text.h"
#include "formula/formula_state.h"

namespace formula {

constexpr base::Rgb foreground = 0xFFFFFF;
constexpr base::Rgb background = 0x000000;

// One drawing operation on a box, for the trace and the tests.
struct DrawOp {
  enum class Kind { glyph, line, fill };
  Kind kind = Kind::glyph;
  int target = 3;  // 1, 2 or 3
  int glyph = 0;
  // A glyph's cell at (x1, y1), 8 x 16; a line's two ends; a filled rectangle's two corners,
  // both included.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  base::Rgb colour = 0;

  bool operator==(const DrawOp&) const = default;
};

// One line of text: "glyph 3 at 40,20", "line white 42,18 52,18", "fill black 16,1 31,15".
std::string describe(const DrawOp& op);

// Where the routine draws: the problem boxes pracg1 and pracg2, the answer box kaitouw, the glyph
// strip and the place of each glyph on it. The battle window lends its controls; tools and tests
// bring their own pictures.
struct FormulaBoxes {
  base::Picture* pracg1 = nullptr;
  base::Picture* pracg2 = nullptr;
  base::Picture* kaitouw = nullptr;
  const base::Picture* numw = nullptr;
  const std::array<std::int32_t, 41>* glyphSheetX = nullptr;
  const std::array<std::int32_t, 41>* glyphSheetY = nullptr;
  // When set, every drawing operation is appended here as well.
  std::vector<DrawOp>* trace = nullptr;

  // Target 1 and 2 are the problem boxes; any other number is the answer box.
  base::Picture& box(int target) const;
};

// The box number a target stands for: 1, 2, or 3 for anything else.
constexpr int boxNumber(int target) {
  return target == 1 || target == 2 ? target : 3;
}

struct KeyOutcome {
  base::Text answer;  // what formulaInput returns
  bool refused = false;
};

// formulaInput, also telling whether the key was refused: it changed nothing in the answer (a
// structure that may not be made, a character outside the alphabet, a key past the last column).
KeyOutcome formulaKey(FormulaState& state, const FormulaBoxes& boxes, const base::Text& code,
                      int target);

// Takes one character of answer code (or the empty text, which only draws the cursor) for the box
// target and returns the code typed so far; character 13 ends the formula and returns it whole
// (character 13 alone when nothing was typed).
inline base::Text formulaInput(FormulaState& state, const FormulaBoxes& boxes,
                               const base::Text& code, int target) {
  return formulaKey(state, boxes, code, target).answer;
}

// Draws one character of a fraction part again, with its own column, at x0 + 8 x column, y0.
void replayFormula(FormulaState& state, const FormulaBoxes& boxes, char32_t code, int x0, int y0,
                   int target);

// Copies the 8 x 16 cell of glyph g from the strip to (x, y) of the box.
void drawGlyph(const FormulaBoxes& boxes, int g, int x, int y, int target);

}  // namespace formula
