#include "checker/keypad_check.h"

#include <vector>

#include "base/picture.h"
#include "formula/formula_boxes_layout.h"
#include "formula/formula_input.h"
#include "formula/formula_state.h"

namespace checker {

namespace {

constexpr int lastColumn = 27;
constexpr char32_t endCode = U'\r';

// A glyph is 8 by 16 pixels from its first corner. In a box 369 wide one at x 361 ends at 368 and
// fits; at 362 it does not. Other operations bring their own second corner.
bool inside(const formula::DrawOp& op, BoxSize box) {
  int x2 = op.x2, y2 = op.y2;
  if (op.kind == formula::DrawOp::Kind::glyph) {
    x2 = op.x1 + 7;
    y2 = op.y1 + 15;
  }
  auto within = [](int v, int size) { return v >= 0 && v < size; };
  return within(op.x1, box.width) && within(x2, box.width) && within(op.y1, box.height) &&
         within(y2, box.height);
}

}  // namespace

BoxSize boxSize(int target) {
  const formula::FormulaBoxPlace& box = formula::formulaBoxPlaces[formula::boxNumber(target) - 1];
  return {box.pixelWidth(), box.pixelHeight()};
}

base::Picture boxPicture(int target) {
  const BoxSize size = boxSize(target);
  return base::Picture(size.width, size.height);
}

Typing typeCode(const base::Text& code, int target) {
  // The glyphs' pictures do not matter here, only where they go: the routine only draws into the
  // boxes, so one set of them serves every code the checker types.
  struct Boxes {
    base::Picture pracg1 = boxPicture(1), pracg2 = boxPicture(2), kaitouw = boxPicture(3);
    base::Picture strip{8, 16};
    std::array<std::int32_t, 41> sheet{};
    std::vector<formula::DrawOp> trace;
  };
  thread_local Boxes kept;
  kept.trace.clear();
  const formula::FormulaBoxes boxes{&kept.pracg1, &kept.pracg2, &kept.kaitouw, &kept.strip,
                                    &kept.sheet,  &kept.sheet,  &kept.trace};
  const auto& trace = kept.trace;
  formula::FormulaState state;
  const BoxSize box = boxSize(target);

  Typing typing;
  for (std::size_t k = 0; k < code.size(); ++k) {
    if (code[k] == endCode) {
      typing.typed = formula::formulaInput(state, boxes, base::Text(1, endCode), target);
      break;
    }
    const int columnBefore = state.inputColumn;
    const auto outcome = formula::formulaKey(state, boxes, base::Text(1, code[k]), target);
    if (outcome.refused && typing.refusedAt == base::Text::npos) {
      typing.refusedAt = k;
      typing.outOfColumns = columnBefore >= lastColumn;
    }
    if (k + 1 == code.size())
      typing.typed = formula::formulaInput(state, boxes, base::Text(1, endCode), target);
  }
  if (code.empty())
    typing.typed = formula::formulaInput(state, boxes, base::Text(1, endCode), target);
  for (const auto& op : trace)
    if (!inside(op, box)) typing.outsideBox = true;
  return typing;
}

}  // namespace checker
