#include "formula/formula_input.h"

#include <algorithm>

#include "formula/answer_code.h"

namespace formula {

namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 16;
constexpr int leftOrigin = 24;
constexpr int topOrigin = 10;
constexpr int secondLineTop = 36;
constexpr int numeratorShift = -9;
constexpr int denominatorShift = 10;
constexpr int lastColumn = 27;
constexpr int braceX = 8;
constexpr int braceEraseX = 7;
constexpr int braceUpperY = 21;
constexpr int braceLowerY = 38;

constexpr char32_t backspaceCode = 8;
constexpr char32_t endCode = 13;

int columnX(int column) {
  return cellWidth * column + leftOrigin;
}

// Draws into the kept picture and onto the screen alike, so the box shows it at once and keeps it.
template <typename Draw>
void onBothSurfaces(base::Picture& box, Draw draw) {
  if (box.beginBoth()) {
    draw();
    box.endBoth();
    return;
  }
  const bool keep = box.keep();
  box.setKeep(true);
  draw();
  box.setKeep(false);
  draw();
  box.setKeep(keep);
}

void record(const FormulaBoxes& boxes, const DrawOp& op) {
  if (boxes.trace) boxes.trace->push_back(op);
}

void drawLine(const FormulaBoxes& boxes, int x1, int y1, int x2, int y2, base::Rgb colour,
              int target) {
  target = boxNumber(target);
  record(boxes, {DrawOp::Kind::line, target, 0, x1, y1, x2, y2, colour});
  base::Picture& box = boxes.box(target);
  onBothSurfaces(box, [&] { box.line(x1, y1, x2, y2, colour); });
}

// A rectangle is cut to the box: the erasure of a part that holds roots or powers counts its
// characters and may reach past the left edge.
void fillBlack(const FormulaBoxes& boxes, int x1, int y1, int x2, int y2, int target) {
  target = boxNumber(target);
  base::Picture& box = boxes.box(target);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, box.width() - 1);
  y2 = std::min(y2, box.height() - 1);
  if (x1 > x2 || y1 > y2) return;
  record(boxes, {DrawOp::Kind::fill, target, 0, x1, y1, x2, y2, background});
  onBothSurfaces(box, [&] { box.fillRect(x1, y1, x2, y2, background); });
}

// Fills width x height pixels from (x, y); nothing when either is not positive.
void fillBlackSized(const FormulaBoxes& boxes, int x, int y, int width, int height, int target) {
  if (width <= 0 || height <= 0) return;
  fillBlack(boxes, x, y, x + width - 1, y + height - 1, target);
}

struct Cell {
  int x, y;
};

bool overrideUsable(const FormulaState& s) {
  return s.fractionIndex >= 0 && s.fractionIndex < fractionRows;
}

// While the cursor follows a centred numerator, overrideSteps counts the numerator's glyphs still
// in the answer, and the cursor stands after the last of them: one cell further left would cover
// a glyph the answer still holds, and the box would show one character less than the answer.
Cell cursorCell(const FormulaState& s) {
  int x = columnX(s.inputColumn);
  if (s.cursorOverride && overrideUsable(s)) {
    x = s.centredX[s.fractionIndex] + cellWidth * s.overrideSteps[s.fractionIndex];
  }
  return {x, s.lineTop + s.partShift + topOrigin};
}

// One key of the formula, between the cursor cell taken at the start and the end step.
class Key {
 public:
  Key(FormulaState& state, const FormulaBoxes& boxes, int target)
      : s(state), boxes(boxes), target(target), c(cursorCell(state)) {}

  // False when the key is refused.
  bool type(char32_t code) {
    // While the cursor follows a centred numerator, the numerator is shown where it was not typed:
    // only backspace may go on until it has caught up.
    if (s.cursorOverride && code != backspaceCode) return false;
    switch (code) {
      case U'r':
        return root();
      case U'j':
        return power();
      case U'[':
        return brace();
      case U'k':
        return fraction();
      case backspaceCode:
        return backspace();
      default:
        break;
    }
    const int g = glyphOf(code);
    if (g < 0) return false;
    // A fraction's part is drawn again without its relation signs, so it takes none.
    if (isRelation(code) && s.fractionStage != 0) return false;
    glyph(g, c.x, c.y);
    s.answerText += code;
    ++s.inputColumn;
    return true;
  }

  base::Text end() {
    for (int i = 0; i < fractionRows; ++i) {
      s.fracStart[i] = s.lowerEnd[i] = s.upperEnd[i] = s.fracEnd[i] = 0;
      s.centredX[i] = s.overrideSteps[i] = 0;
      s.lowerCodeStart[i] = s.lowerCodeLen[i] = s.upperCodeLen[i] = 0;
      s.lowerCode[i].clear();
      s.upperCode[i].clear();
    }
    s.rootStart.fill(0);
    s.fractionStage = s.rootStage = s.fractionIndex = s.rootIndex = 0;
    s.partShift = s.inputColumn = s.lineTop = s.savedColumn = 0;
    s.cursorOverride = false;
    if (s.answerText.empty()) s.answerText = base::Text(1, endCode);
    base::Text result = std::move(s.answerText);
    s.answerText.clear();
    glyph(blankGlyph, c.x, c.y);
    return result;
  }

 private:
  void glyph(int g, int x, int y) { drawGlyph(boxes, g, x, y, target); }
  void eraseCursor() { glyph(blankGlyph, c.x + 2, c.y); }
  void line(int x1, int y1, int x2, int y2, base::Rgb colour) {
    drawLine(boxes, x1, y1, x2, y2, colour, target);
  }
  void replay(const base::Text& code, int x0, int y0) {
    for (char32_t ch : code) replayFormula(s, boxes, ch, x0, y0, target);
    replayFormula(s, boxes, endCode, x0, y0, target);
  }

  bool root() {
    ++s.rootStage;
    if (s.rootStage == 1) {
      // The table has five rows; a sixth root in one formula is refused. A root in the last column
      // could hold nothing.
      if (s.rootIndex >= lastRootRow || s.inputColumn >= lastColumn) {
        s.rootStage = 0;
        return false;
      }
      glyph(radicalGlyph, c.x, c.y);
      ++s.inputColumn;
      ++s.rootIndex;
      s.rootStart[s.rootIndex] = s.inputColumn;
      s.answerText += U'r';
      return true;
    }
    const int start = s.rootStart[std::clamp(s.rootIndex, 1, lastRootRow)];
    // A root begun before the open fraction closes after it, not inside one of its parts.
    if (start == s.inputColumn || (s.fractionStage != 0 && !rootInPart())) {
      s.rootStage = 1;
      return false;
    }
    line(columnX(start), c.y, columnX(s.inputColumn) + 4, c.y, foreground);
    s.rootStage = 0;
    s.answerText += U'r';
    return true;
  }

  bool power() {
    // There is no raised 1 (cell 25 is the equals sign), so only 2, 3 and 4 can be raised.
    if (s.answerText.empty()) return false;
    const char32_t last = s.answerText.back();
    if (last < U'2' || last > U'4') return false;
    glyph(raisedDigitBase + static_cast<int>(last - U'0'), columnX(s.inputColumn - 1), c.y);
    s.answerText += U'j';
    return true;
  }

  bool brace() {
    // Neither a root nor a fraction part may run from one line into the next.
    if (s.rootStage != 0 || s.lineTop != 0 || s.fractionStage != 0) return false;
    eraseCursor();
    glyph(braceUpperGlyph, braceX, braceUpperY);
    glyph(braceLowerGlyph, braceX, braceLowerY);
    s.lineTop = secondLineTop;
    s.savedColumn = s.inputColumn;
    s.inputColumn = 0;
    s.answerText += U'[';
    return true;
  }

  bool fraction() {
    ++s.fractionStage;
    const int i = s.fractionIndex;
    if (s.fractionStage == 1) {
      // The tables have six rows; a seventh fraction in one formula is refused.
      if (i >= fractionRows) {
        s.fractionStage = 0;
        return false;
      }
      s.fracStart[i] = s.inputColumn;
      s.partShift = denominatorShift;
      s.answerText += U'k';
      s.lowerCodeStart[i] = static_cast<int>(s.answerText.size()) + 1;
      eraseCursor();
      return true;
    }
    // A root begun inside a fraction's part closes in that part.
    if (s.rootStage != 0 && rootInPart()) {
      --s.fractionStage;
      return false;
    }
    if (s.fractionStage == 2) {
      if (s.fracStart[i] == s.inputColumn) {
        s.fractionStage = 1;
        return false;
      }
      s.lowerEnd[i] = s.inputColumn;
      s.inputColumn = s.fracStart[i];
      s.partShift = numeratorShift;
      s.answerText += U'k';
      s.lowerCodeLen[i] = static_cast<int>(s.answerText.size()) - s.lowerCodeStart[i];
      s.lowerCode[i] = base::mid(s.answerText, s.lowerCodeStart[i], s.lowerCodeLen[i]);
      eraseCursor();
      return true;
    }
    if (s.fracStart[i] == s.inputColumn) {
      s.fractionStage = 2;
      return false;
    }
    s.fractionStage = 0;
    s.answerText += U'k';
    s.upperCodeLen[i] =
        static_cast<int>(s.answerText.size()) - s.lowerCodeStart[i] - s.lowerCodeLen[i] - 1;
    s.upperCode[i] =
        base::mid(s.answerText, s.lowerCodeStart[i] + s.lowerCodeLen[i] + 1, s.upperCodeLen[i]);
    eraseCursor();
    const int w = s.inputColumn;
    const int d = s.lowerEnd[i];
    const int left = columnX(s.fracStart[i]);
    if (w == d) {
      line(left + 2, s.lineTop + 18, columnX(w) + 4, s.lineTop + 18, foreground);
    } else if (w < d) {
      // The numerator is narrower: it moves over the middle of the denominator. Only the cells
      // it was typed in are cleared, from the fraction's left edge to the cursor; counting its
      // characters instead would reach into the glyph before the fraction whenever the part holds
      // a power or a root, and one cell too far even without them.
      fillBlackSized(boxes, left, c.y, c.x - left, 15, target);
      s.centredX[i] = 4 * (d - w) + left;
      replay(s.upperCode[i], s.centredX[i], s.lineTop + 1);
      line(left + 4, s.lineTop + 19, columnX(d) + 4, s.lineTop + 19, foreground);
      s.upperEnd[i] = w;
      s.fracEnd[i] = d;
      s.inputColumn = d;
    } else {
      // The denominator is narrower: it moves under the middle of the numerator.
      fillBlackSized(boxes, left, s.lineTop + 20, cellWidth * s.lowerCodeLen[i], 15, target);
      s.centredX[i] = 4 * (w - d) + left;
      replay(s.lowerCode[i], s.centredX[i], s.lineTop + 20);
      line(left + 4, s.lineTop + 18, columnX(w) + 4, s.lineTop + 18, foreground);
    }
    if (w >= d) {
      s.upperEnd[i] = w;
      s.fracEnd[i] = w;
    }
    s.partShift = 0;
    s.fractionIndex = i + 1;
    return true;
  }

  // Whether the open root began inside the part of the open fraction being typed.
  bool rootInPart() const {
    const int i = std::clamp(s.fractionIndex, 0, fractionRows - 1);
    return s.rootStart[std::clamp(s.rootIndex, 1, lastRootRow)] > s.fracStart[i];
  }

  bool backspace() {
    if (s.answerText.empty()) return false;
    const char32_t t = s.answerText.back();
    s.answerText.pop_back();
    --s.inputColumn;
    eraseCursor();
    switch (t) {
      case U'k':
        unfraction();
        break;
      case U'r':
        if (s.rootStage == 1) {
          eraseCursor();
          s.rootStage = 0;
          s.rootIndex = std::max(1, s.rootIndex - 1);
        } else {
          const int start = s.rootStart[std::clamp(s.rootIndex, 1, lastRootRow)];
          line(columnX(start) + 1, c.y, columnX(s.inputColumn) + 8, c.y, background);
          ++s.inputColumn;
          s.rootStage = 1;
        }
        break;
      case U'j':
        // The raised digit goes with its digit.
        if (!s.answerText.empty()) s.answerText.pop_back();
        break;
      case U'[':
        glyph(blankGlyph, braceEraseX, braceUpperY);
        glyph(blankGlyph, braceEraseX, braceLowerY);
        s.lineTop = 0;
        s.inputColumn = s.savedColumn;
        break;
      default:
        break;
    }
    if (s.cursorOverride && overrideUsable(s)) {
      // On the numerator's row, also when the backspace has just opened the fraction again from
      // the base line: there the cell after the centred numerator lies over the denominator.
      const int i = s.fractionIndex;
      const int x = s.centredX[i] + cellWidth * s.overrideSteps[i] - cellWidth;
      const int y = cursorCell(s).y;
      glyph(cursorGlyph, x, y);
      glyph(blankGlyph, x + 2, y);
      if (--s.overrideSteps[i] <= 0) s.cursorOverride = false;
    }
    return true;
  }

  // Every "k" takes no column, so the column the backspace gave back is set anew.
  void unfraction() {
    if (s.fractionStage == 1) {
      s.fractionStage = 0;
      s.partShift = 0;
      s.inputColumn = s.fracStart[s.fractionIndex];
      return;
    }
    if (s.fractionStage == 2) {
      s.fractionStage = 1;
      s.partShift = denominatorShift;
      s.inputColumn = s.lowerEnd[s.fractionIndex];
      return;
    }
    // A closed fraction opens again at its numerator's end.
    s.fractionIndex = std::max(0, s.fractionIndex - 1);
    const int i = s.fractionIndex;
    s.fractionStage = 2;
    s.partShift = numeratorShift;
    s.inputColumn = s.upperEnd[i];
    const int left = columnX(s.fracStart[i]);
    if (s.upperEnd[i] < s.lowerEnd[i]) {
      s.overrideSteps[i] = s.upperEnd[i] - s.fracStart[i] + 1;
      s.cursorOverride = true;
    } else if (s.lowerEnd[i] < s.upperEnd[i]) {
      // The centred denominator goes back where it was typed.
      fillBlack(boxes, left, s.lineTop + 19, columnX(s.upperEnd[i]) - 4, s.lineTop + 35, target);
      replay(s.lowerCode[i], left, s.lineTop + 20);
    }
    fillBlack(boxes, left + 2, s.lineTop + 18, columnX(s.fracEnd[i]) + 12, s.lineTop + 19, target);
  }

  FormulaState& s;
  const FormulaBoxes& boxes;
  const int target;
  const Cell c;  // the cursor cell before the key
};

}  // namespace

std::string describe(const DrawOp& op) {
  auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
  auto colourName = [](base::Rgb colour) {
    return colour == foreground   ? std::string("white")
           : colour == background ? std::string("black")
                                  : std::to_string(colour);
  };
  switch (op.kind) {
    case DrawOp::Kind::glyph:
      return "glyph " + std::to_string(op.glyph) + " at " + at(op.x1, op.y1);
    case DrawOp::Kind::line:
      return "line " + colourName(op.colour) + " " + at(op.x1, op.y1) + " " + at(op.x2, op.y2);
    case DrawOp::Kind::fill:
      return "fill " + colourName(op.colour) + " " + at(op.x1, op.y1) + " " + at(op.x2, op.y2);
  }
  return {};
}

base::Picture& FormulaBoxes::box(int target) const {
  switch (boxNumber(target)) {
    case 1:
      return *pracg1;
    case 2:
      return *pracg2;
    default:
      return *kaitouw;
  }
}

void drawGlyph(const FormulaBoxes& boxes, int g, int x, int y, int target) {
  target = boxNumber(target);
  record(boxes, {DrawOp::Kind::glyph, target, g, x, y, 0, 0, 0});
  if (g < 0 || g >= glyphCount) return;
  const int sx = cellWidth * (*boxes.glyphSheetX)[g];
  const int sy = cellHeight * (*boxes.glyphSheetY)[g];
  base::Picture& box = boxes.box(target);
  onBothSurfaces(box, [&] {
    box.blit(x, y, cellWidth, cellHeight, *boxes.numw, sx, sy, base::RasterOp::copy);
  });
}

void replayFormula(FormulaState& s, const FormulaBoxes& boxes, char32_t code, int x0, int y0,
                   int target) {
  const int x = cellWidth * s.replayColumn + x0;
  const int y = y0;
  if (code == endCode) {
    s.replayColumn = 0;
    s.replayed.clear();
    return;
  }
  const char32_t before = s.replayed.empty() ? 0 : s.replayed.back();
  s.replayed += code;
  if (code == U'r') {
    ++s.replayRootStage;
    if (s.replayRootStage == 1) {
      drawGlyph(boxes, radicalGlyph, x, y, target);
      ++s.replayColumn;
      s.replayRootStart = s.replayColumn;
    } else if (s.replayRootStart == s.replayColumn) {
      s.replayRootStage = 1;
    } else {
      drawLine(boxes, cellWidth * s.replayRootStart + x0, y, cellWidth * s.replayColumn + x0 + 4, y,
               foreground, target);
      s.replayRootStage = 0;
    }
    return;
  }
  if (code == U'j') {
    if (before >= U'2' && before <= U'4') {
      drawGlyph(boxes, raisedDigitBase + static_cast<int>(before - U'0'),
                cellWidth * (s.replayColumn - 1) + x0, y, target);
    }
    return;
  }
  const int g = glyphOf(code);
  if (g < 0 || isRelation(code)) return;
  drawGlyph(boxes, g, x, y, target);
  ++s.replayColumn;
}

KeyOutcome formulaKey(FormulaState& state, const FormulaBoxes& boxes, const base::Text& code,
                      int target) {
  Key key(state, boxes, target);
  if (code.size() == 1 && code[0] == endCode) return {key.end(), false};
  bool refused = false;
  if (code.size() == 1) {
    refused = !key.type(code[0]);
  } else if (code.size() > 1) {
    refused = true;
  }
  if (!refused && state.inputColumn > lastColumn) {
    // A glyph typed in the last column stays under the cursor but is not part of the answer.
    state.inputColumn = lastColumn;
    if (!state.answerText.empty()) state.answerText.pop_back();
    refused = true;
  }
  const Cell now = cursorCell(state);
  drawGlyph(boxes, cursorGlyph, now.x, now.y, target);
  return {state.answerText, refused};
}

}  // namespace formula
