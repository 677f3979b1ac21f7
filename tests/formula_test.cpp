// The formula routine key by key: where every glyph, bar and erasure goes, what backspace undoes,
// which keys are refused, and the answer code handed over at the end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "base/picture.h"
#include "base/text.h"
#include "formula/answer_code.h"
#include "formula/formula_input.h"

namespace formula {
inline void PrintTo(const DrawOp& op, std::ostream* os) {
  *os << describe(op);
}
}  // namespace formula

namespace {

using base::Picture;
using base::Rgb;
using base::Text;
using formula::DrawOp;

// Each glyph of the test strip is a solid block of its own colour in pixel columns 1 to 6 and rows
// 0 to 14 of its cell, clear of the edges the erasing rectangles leave alone; the cursor's ink is
// columns 2 to 6 and the blank is black.
Rgb glyphColour(int g) {
  return 0x050301u * static_cast<Rgb>(g + 1);
}

bool inked(int g, int column, int row) {
  if (g == formula::blankGlyph || row > 14) return false;
  if (g == formula::cursorGlyph) return column >= 2 && column <= 6;
  return column >= 1 && column <= 6;
}

Picture testStrip() {
  Picture strip(303, 19, 0);
  for (int g = 0; g <= 36; ++g)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) strip.setPixel(8 * g + x, y, inked(g, x, y) ? glyphColour(g) : 0);
  return strip;
}

DrawOp glyph(int g, int x, int y, int target = 3) {
  return {DrawOp::Kind::glyph, target, g, x, y, 0, 0, 0};
}
DrawOp line(int x1, int y1, int x2, int y2, Rgb colour = formula::foreground) {
  return {DrawOp::Kind::line, 3, 0, x1, y1, x2, y2, colour};
}
DrawOp fill(int x1, int y1, int x2, int y2) {
  return {DrawOp::Kind::fill, 3, 0, x1, y1, x2, y2, formula::background};
}
DrawOp cursorAt(int x, int y) {
  return glyph(formula::cursorGlyph, x, y);
}
DrawOp blankAt(int x, int y) {
  return glyph(formula::blankGlyph, x, y);
}

Text repeat(const Text& keys, int times) {
  Text out;
  for (int k = 0; k < times; ++k) out += keys;
  return out;
}

class FormulaTest : public ::testing::Test {
 protected:
  FormulaTest() {
    for (int g = 0; g < formula::glyphCount; ++g) sheetX[g] = g;
  }

  formula::FormulaBoxes boxes() {
    formula::FormulaBoxes b;
    b.pracg1 = &pracg1;
    b.pracg2 = &pracg2;
    b.kaitouw = &kaitouw;
    b.numw = &numw;
    b.glyphSheetX = &sheetX;
    b.glyphSheetY = &sheetY;
    b.trace = &trace;
    return b;
  }

  formula::KeyOutcome press(char32_t key, int target = 3) {
    return formula::formulaKey(state, boxes(), Text(1, key), target);
  }

  // Types the keys one by one and returns what the last one returned.
  Text type(const Text& keys, int target = 3) {
    Text answer;
    for (char32_t k : keys) answer = press(k, target).answer;
    return answer;
  }

  // The drawing operations of one key.
  std::vector<DrawOp> opsOf(char32_t key, int target = 3) {
    trace.clear();
    press(key, target);
    return trace;
  }

  // Whether the 8 x 16 cell at (x, y) of the box shows glyph g.
  bool shows(const Picture& box, int g, int x, int y) {
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col)
        if (box.keptPixel(x + col, y + row) != (inked(g, col, row) ? glyphColour(g) : 0)) {
          return false;
        }
    return true;
  }

  Picture pracg1{369, 49};
  Picture pracg2{369, 81};
  Picture kaitouw{281, 89};
  Picture numw = testStrip();
  std::array<std::int32_t, 41> sheetX{};
  std::array<std::int32_t, 41> sheetY{};
  std::vector<DrawOp> trace;
  formula::FormulaState state;
};

TEST_F(FormulaTest, OneAndAFractionIsDrawnKeyByKey) {
  EXPECT_EQ(type(U"1+k3k2k"), U"1+k3k2k");
  const std::vector<DrawOp> expected = {
      glyph(1, 24, 10),  cursorAt(32, 10),  // 1
      glyph(10, 32, 10), cursorAt(40, 10),  // +
      blankAt(42, 10),   cursorAt(40, 20),  // the denominator begins in column 2
      glyph(3, 40, 20),  cursorAt(48, 20),  // 3 below
      blankAt(50, 20),   cursorAt(40, 1),   // the numerator begins in column 2
      glyph(2, 40, 1),   cursorAt(48, 1),   // 2 above
      blankAt(50, 1),    line(42, 18, 52, 18), cursorAt(48, 10),  // the bar; column 3
  };
  EXPECT_EQ(trace, expected);
  // What the trace says is what the box holds, on the screen as in the kept picture.
  EXPECT_TRUE(shows(kaitouw, 3, 40, 20));
  EXPECT_TRUE(shows(kaitouw, 2, 40, 1));
  EXPECT_TRUE(shows(kaitouw, formula::cursorGlyph, 48, 10));
  // The bar's end inside the cursor cell lies under the cursor.
  for (int x = 42; x <= 47; ++x) EXPECT_EQ(kaitouw.keptPixel(x, 18), 0xFFFFFFu) << x;
  EXPECT_EQ(kaitouw.keptPixel(41, 18), 0u);
  EXPECT_EQ(kaitouw.screen(), kaitouw.kept());
}

TEST_F(FormulaTest, ClosingKeysOfTheExamples) {
  struct Case {
    Text keys;
    std::vector<DrawOp> lastKey;
  };
  const Case cases[] = {
      // The narrower numerator 4 is erased where typed and drawn again over the middle of 123.
      {U"k123k4k",
       {blankAt(34, 1), fill(24, 1, 31, 15), glyph(4, 32, 1), line(28, 19, 52, 19),
        cursorAt(48, 10)}},
      // The narrower denominator 5 moves under the middle of 123.
      {U"k5k123k",
       {blankAt(50, 1), fill(24, 20, 31, 34), glyph(5, 32, 20), line(28, 18, 52, 18),
        cursorAt(48, 10)}},
      // Two thirds: 3 below the bar, 2 above.
      {U"k3k2k", {blankAt(34, 1), line(26, 18, 36, 18), cursorAt(32, 10)}},
      // The root's bar runs from over its content 4 pixels into the cursor cell.
      {U"rxr", {line(32, 10, 44, 10), cursorAt(40, 10)}},
      {U"r2r", {line(32, 10, 44, 10), cursorAt(40, 10)}},
      // A root may hold a whole fraction; its bar runs on the base line's top row.
      {U"rk1k2kr", {line(32, 10, 44, 10), cursorAt(40, 10)}},
      // The raised 2 goes over the digit's cell; the column stays.
      {U"x2j", {glyph(26, 32, 10), cursorAt(40, 10)}},
      {U"2j", {glyph(26, 24, 10), cursorAt(32, 10)}},
      {U"3j", {glyph(27, 24, 10), cursorAt(32, 10)}},
      {U"4j", {glyph(28, 24, 10), cursorAt(32, 10)}},
      // The brace spans both lines; the cursor goes to column 0 of the second line.
      {U"x=1[", {blankAt(50, 10), glyph(17, 8, 21), glyph(18, 8, 38), cursorAt(24, 46)}},
  };
  for (const auto& c : cases) {
    state = {};
    const Text upToLast = c.keys.substr(0, c.keys.size() - 1);
    type(upToLast);
    EXPECT_EQ(opsOf(c.keys.back()), c.lastKey) << base::toUtf8(c.keys);
    EXPECT_EQ(state.answerText, c.keys) << base::toUtf8(c.keys);
  }
}

TEST_F(FormulaTest, ACentredPartLeavesNothingWhereItWasTyped) {
  type(U"k123k4k");
  EXPECT_TRUE(shows(kaitouw, formula::blankGlyph, 24, 1));
  EXPECT_TRUE(shows(kaitouw, 4, 32, 1));
  state = {};
  kaitouw.clear();
  type(U"k5k123k");
  EXPECT_TRUE(shows(kaitouw, formula::blankGlyph, 24, 20));
  EXPECT_TRUE(shows(kaitouw, 5, 32, 20));
  // Opened again, the denominator is back where it was typed and the centred copy is gone.
  type(U"\b");
  EXPECT_TRUE(shows(kaitouw, 5, 24, 20));
  EXPECT_TRUE(shows(kaitouw, formula::blankGlyph, 32, 20));
}

TEST_F(FormulaTest, TheNumeratorIsTypedAboveAndTheSecondLineBelow) {
  type(U"k12k");
  EXPECT_EQ(opsOf(U'3'), (std::vector<DrawOp>{glyph(3, 24, 1), cursorAt(32, 1)}));
  state = {};
  type(U"x=1[");
  EXPECT_EQ(opsOf(U'y'), (std::vector<DrawOp>{glyph(21, 24, 46), cursorAt(32, 46)}));
  // A fraction on the second line sits 36 lower.
  state = {};
  type(U"x=1[k1k2k");
  EXPECT_EQ(trace.back(), cursorAt(32, 46));
  EXPECT_EQ(trace[trace.size() - 2], line(26, 54, 36, 54));
}

TEST_F(FormulaTest, APartWithARootOrAPowerIsReplayedWithItsOwnColumns) {
  // The numerator 2j r3r is five characters in three columns over a denominator of five.
  type(U"k12345k2jr3r");
  EXPECT_EQ(opsOf(U'k'),
            (std::vector<DrawOp>{
                blankAt(50, 1),
                fill(24, 1, 47, 15),  // the cells it was typed in, not its five characters
                glyph(2, 32, 1), glyph(26, 32, 1),  // 2 and its raised 2
                glyph(19, 40, 1), glyph(3, 48, 1),  // the root over 3
                line(48, 1, 60, 1), line(28, 19, 68, 19), cursorAt(64, 10)}));
  // The replay draws no relation signs, and an empty root's closing takes nothing.
  trace.clear();
  for (char32_t ch : Text(U"<>nmrr1r\r")) formula::replayFormula(state, boxes(), ch, 100, 20, 3);
  EXPECT_EQ(trace,
            (std::vector<DrawOp>{glyph(19, 100, 20), glyph(1, 108, 20), line(108, 20, 120, 20)}));
  EXPECT_EQ(state.replayColumn, 0);
  EXPECT_EQ(state.replayRootStage, 0);
}

TEST_F(FormulaTest, BackspaceUndoesEachStructure) {
  struct Case {
    Text keys;  // ending in the backspace
    Text answer;
    std::vector<DrawOp> ops;
  };
  const Case cases[] = {
      {U"12\b", U"1", {blankAt(42, 10), cursorAt(32, 10)}},
      // An empty root: the radical's cell becomes the cursor's.
      {U"r\b", U"", {blankAt(34, 10), blankAt(34, 10), cursorAt(24, 10)}},
      // A closed root opens again: its bar is painted black.
      {U"r2r\b", U"r2", {blankAt(42, 10), line(33, 10, 40, 10, 0), cursorAt(40, 10)}},
      // The raised digit goes with its digit.
      {U"x2j\b", U"x", {blankAt(42, 10), cursorAt(32, 10)}},
      {U"x=1[\b", U"x=1", {blankAt(26, 46), blankAt(7, 21), blankAt(7, 38), cursorAt(48, 10)}},
      // A denominator just begun: back to the base line.
      {U"1k\b", U"1", {blankAt(34, 20), cursorAt(32, 10)}},
      // A numerator just begun: back to the denominator's end.
      {U"k12k\b", U"k12", {blankAt(26, 1), cursorAt(40, 20)}},
      // A closed fraction of equal parts opens again at its numerator's end; the bar goes.
      {U"k1k2k\b", U"k1k2", {blankAt(34, 10), fill(26, 18, 44, 19), cursorAt(32, 1)}},
      // A centred denominator goes back where it was typed.
      {U"k5k123k\b",
       U"k5k123",
       {blankAt(50, 10), fill(24, 19, 44, 35), glyph(5, 24, 20), fill(26, 18, 60, 19),
        cursorAt(48, 1)}},
      // A centred numerator stays; the cursor follows it, after its last glyph.
      {U"k123k4k\b",
       U"k123k4",
       {blankAt(50, 10), fill(26, 18, 60, 19), cursorAt(40, 1), blankAt(42, 1), cursorAt(40, 1)}},
  };
  for (const auto& c : cases) {
    state = {};
    type(c.keys.substr(0, c.keys.size() - 1));
    trace.clear();
    const auto outcome = press(U'\b');
    EXPECT_FALSE(outcome.refused) << base::toUtf8(c.keys);
    EXPECT_EQ(outcome.answer, c.answer) << base::toUtf8(c.keys);
    EXPECT_EQ(trace, c.ops) << base::toUtf8(c.keys);
  }
}

TEST_F(FormulaTest, ASecondBackspaceRemovesTheCentredNumeratorsLastCharacter) {
  type(U"k123k4k\b");
  EXPECT_EQ(opsOf(U'\b'), (std::vector<DrawOp>{blankAt(42, 1), cursorAt(32, 1), blankAt(34, 1),
                                               cursorAt(24, 1)}));
  EXPECT_EQ(state.answerText, U"k123k");
  EXPECT_FALSE(state.cursorOverride);
  // Typed again, the fraction closes exactly as the first time.
  type(U"4");
  EXPECT_EQ(opsOf(U'k'), (std::vector<DrawOp>{blankAt(34, 1), fill(24, 1, 31, 15), glyph(4, 32, 1),
                                              line(28, 19, 52, 19), cursorAt(48, 10)}));
  EXPECT_TRUE(shows(kaitouw, 4, 32, 1));
}

TEST_F(FormulaTest, WhileTheCursorFollowsACentredNumeratorTheBoxShowsWhatTheAnswerHolds) {
  // 56 over 123 is drawn again from x 28; each backspace takes one glyph from the box and one
  // character from the answer, and the cursor stands after the glyphs that are left.
  type(U"k123k56k");
  ASSERT_TRUE(shows(kaitouw, 5, 28, 1));
  ASSERT_TRUE(shows(kaitouw, 6, 36, 1));
  struct Step {
    Text answer;
    std::vector<std::pair<int, int>> glyphs;  // numerator glyph and its x on the row at y 1
    int cursorX;
  } steps[] = {
      {U"k123k56", {{5, 28}, {6, 36}}, 44},
      {U"k123k5", {{5, 28}}, 36},
      {U"k123k", {}, 24},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(type(U"\b"), step.answer);
    for (auto [g, x] : step.glyphs)
      EXPECT_TRUE(shows(kaitouw, g, x, 1)) << base::toUtf8(step.answer);
    EXPECT_TRUE(shows(kaitouw, formula::cursorGlyph, step.cursorX, 1)) << base::toUtf8(step.answer);
    EXPECT_EQ(trace.back(), cursorAt(step.cursorX, 1)) << base::toUtf8(step.answer);
  }
  // The centred cells are clean again, and the numerator is typed anew where it begins.
  EXPECT_TRUE(shows(kaitouw, formula::blankGlyph, 32, 1));
  EXPECT_EQ(type(U"7k"), U"k123k7k");
  EXPECT_TRUE(shows(kaitouw, 7, 32, 1));
  EXPECT_TRUE(shows(kaitouw, 1, 24, 20));
  EXPECT_TRUE(shows(kaitouw, 3, 40, 20));
}

TEST_F(FormulaTest, BackspaceOverTheSecondRootAndBackToTheFirstLine) {
  EXPECT_EQ(type(U"r1rr2r\b\b\b"), U"r1r");
  EXPECT_EQ(state.rootIndex, 1);
  EXPECT_EQ(type(U"r3r"), U"r1rr3r");
  EXPECT_EQ(trace.back(), cursorAt(56, 10));
  EXPECT_EQ(trace[trace.size() - 2], line(48, 10, 60, 10));
  // Back from the second line to column 3 of the first.
  state = {};
  EXPECT_EQ(type(U"x=1[y=2\b\b\b\b"), U"x=1");
  EXPECT_EQ(trace.back(), cursorAt(48, 10));
}

TEST_F(FormulaTest, RefusedKeysChangeNothingButTheCursor) {
  struct Case {
    Text before;
    char32_t key;
  };
  const Case cases[] = {
      {U"", U'\b'},      // backspace on an empty formula
      {U"1k", U'k'},     // an empty denominator
      {U"k12k", U'k'},   // an empty numerator
      {U"x=r", U'r'},    // an empty root
      {U"", U'j'},       // a power of nothing
      {U"5", U'j'},      // only 2, 3 and 4 are raised
      {U"1", U'j'},      // there is no raised 1
      {U"x", U'j'},      // nor a raised letter
      {U"2j", U'j'},     // nor a power of a power
      {U"x=1[y", U'['},  // a second brace
      {U"r2", U'['},     // a brace inside an open root
      {U"k1k2", U'['},   // or inside a fraction
      {U"k", U'<'},      // a relation sign inside a fraction
      {U"k1k2", U'm'},
      {U"kr1", U'k'},    // a root begun in the denominator closes there
      {U"k1kr2", U'k'},  // and one begun in the numerator there
      {U"r1k2", U'r'},   // a root around a fraction closes after it
      {U"r1k2k3", U'r'},
      {U"k123k4k\b", U'5'},                // only backspace while the cursor follows a
      {U"k123k4k\b", U'k'},                // centred numerator
      {repeat(U"1", 27), U'r'},            // a root in the last column could hold nothing
      {U"x", U'A'},                        // upper case is not in the alphabet
      {U"x", U' '},                        // nor the blank
      {U"x", U'{'},                        // nor the brace key's caption
      {U"x", U'\x1b'},                     // nor Escape
      {repeat(U"k1k1k", 6), U'k'},         // a seventh fraction
      {repeat(U"r1r", 5), U'r'},           // a sixth root
      {U"r\b" + repeat(U"r1r", 4), U'r'},  // the first root's row is not given back
  };
  for (const auto& c : cases) {
    state = {};
    kaitouw.clear();
    trace.clear();
    formula::formulaKey(state, boxes(), U"", 3);  // the cursor shows before the first key
    type(c.before);
    const Picture before = kaitouw;
    const formula::FormulaState stateBefore = state;
    const DrawOp cursor = trace.back();
    trace.clear();
    const auto outcome = press(c.key);
    const std::string name = base::toUtf8(c.before) + " then " + std::to_string(c.key);
    EXPECT_TRUE(outcome.refused) << name;
    EXPECT_EQ(outcome.answer, stateBefore.answerText) << name;
    EXPECT_EQ(trace, std::vector<DrawOp>{cursor}) << name;
    EXPECT_EQ(kaitouw.kept(), before.kept()) << name;
    EXPECT_EQ(state.inputColumn, stateBefore.inputColumn) << name;
    EXPECT_EQ(state.fractionStage, stateBefore.fractionStage) << name;
    EXPECT_EQ(state.rootStage, stateBefore.rootStage) << name;
    EXPECT_EQ(state.fractionIndex, stateBefore.fractionIndex) << name;
    EXPECT_EQ(state.rootIndex, stateBefore.rootIndex) << name;
  }
}

TEST_F(FormulaTest, CodesLongerThanOneCharacterAreRefused) {
  type(U"x");
  trace.clear();
  const auto outcome = formula::formulaKey(state, boxes(), U"12", 3);
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(outcome.answer, U"x");
  EXPECT_EQ(trace, std::vector<DrawOp>{cursorAt(32, 10)});
}

TEST_F(FormulaTest, SixFractionsAndFiveRootsFitAndReopen) {
  EXPECT_EQ(type(repeat(U"k1k1k", 6) + U"2"), repeat(U"k1k1k", 6) + U"2");
  EXPECT_EQ(state.fractionIndex, 6);
  // The sixth fraction opens again after the refused seventh.
  type(U"\b\b");
  EXPECT_EQ(state.fractionIndex, 5);
  EXPECT_EQ(state.answerText, repeat(U"k1k1k", 5) + U"k1k1");
  EXPECT_EQ(trace.back(), cursorAt(72, 1));
  state = {};
  EXPECT_EQ(type(repeat(U"r1r", 5) + U"r"), repeat(U"r1r", 5));
  EXPECT_EQ(state.rootIndex, 5);
  EXPECT_EQ(state.rootStage, 0);
}

TEST_F(FormulaTest, EveryPlainKeyDrawsItsGlyphAndMovesOneColumn) {
  const std::pair<char32_t, int> plain[] = {
      {U'0', 0},  {U'1', 1},  {U'2', 2},  {U'3', 3},  {U'4', 4},  {U'5', 5},
      {U'6', 6},  {U'7', 7},  {U'8', 8},  {U'9', 9},  {U'+', 10}, {U'-', 11},
      {U'p', 12}, {U'*', 13}, {U'/', 14}, {U'(', 15}, {U')', 16}, {U'x', 20},
      {U'y', 21}, {U'a', 22}, {U'b', 23}, {U'c', 24}, {U'=', 25}, {U'<', 29},
      {U'>', 30}, {U'n', 31}, {U'm', 32}, {U',', 33}, {U'.', 36}};
  for (auto [code, g] : plain) {
    state = {};
    EXPECT_EQ(opsOf(code), (std::vector<DrawOp>{glyph(g, 24, 10), cursorAt(32, 10)})) << g;
    EXPECT_EQ(state.answerText, Text(1, code));
  }
}

TEST_F(FormulaTest, TheTwentyEighthKeyIsDrawnInColumn27ButNotKept) {
  const Text keys = U"1234567890123456789012345678";
  EXPECT_EQ(type(keys.substr(0, 27)), keys.substr(0, 27));
  trace.clear();
  const auto outcome = press(keys.back());
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(outcome.answer, keys.substr(0, 27));
  EXPECT_EQ(trace, (std::vector<DrawOp>{glyph(8, 240, 10), cursorAt(240, 10)}));
  EXPECT_EQ(state.inputColumn, 27);
  // Backspace takes the 27th character, the cursor goes to column 26.
  EXPECT_EQ(type(U"\b"), keys.substr(0, 26));
  EXPECT_EQ(trace.back(), cursorAt(232, 10));
}

TEST_F(FormulaTest, TheEndCodeHandsOverTheAnswerAndStartsAfresh) {
  // Nothing typed: the answer is character 13 alone, and the cursor's cell is blanked.
  EXPECT_EQ(opsOf(U'\r'), std::vector<DrawOp>{blankAt(24, 10)});
  EXPECT_EQ(type(U"\r"), U"\r");
  // The fight command: the end code, then the empty text shows the cursor at column 0.
  trace.clear();
  EXPECT_EQ(formula::formulaInput(state, boxes(), U"", 3), U"");
  EXPECT_EQ(trace, std::vector<DrawOp>{cursorAt(24, 10)});

  EXPECT_EQ(type(U"x=1[k2kyk\r"), U"x=1[k2kyk");
  EXPECT_EQ(trace.back(), blankAt(32, 46));
  EXPECT_EQ(state.answerText, U"");
  EXPECT_EQ(state.inputColumn, 0);
  EXPECT_EQ(state.lineTop, 0);
  EXPECT_EQ(state.fractionIndex, 0);
  EXPECT_EQ(state.fracStart[0], 0);
  EXPECT_EQ(state.upperCode[0], U"");
  // The next formula starts at column 0 of the first line.
  EXPECT_EQ(opsOf(U'5'), (std::vector<DrawOp>{glyph(5, 24, 10), cursorAt(32, 10)}));
}

TEST_F(FormulaTest, TheEndCodeWhileTheCursorFollowsACentredNumerator) {
  type(U"k123k4k\b");
  EXPECT_EQ(opsOf(U'\r'), std::vector<DrawOp>{blankAt(40, 1)});
  EXPECT_FALSE(state.cursorOverride);
}

TEST_F(FormulaTest, ProblemPartsGoToTheirBoxes) {
  EXPECT_EQ(type(U"x2j\r", 1), U"x2j");
  EXPECT_EQ(type(U"k3k2k\r", 2), U"k3k2k");
  EXPECT_EQ(type(U"7", 9), U"7");  // any number but 1 and 2 is the answer box
  EXPECT_TRUE(shows(pracg1, 20, 24, 10));
  EXPECT_TRUE(shows(pracg1, 26, 32, 10));
  EXPECT_TRUE(shows(pracg2, 3, 24, 20));
  EXPECT_TRUE(shows(pracg2, 2, 24, 1));
  EXPECT_TRUE(shows(kaitouw, 7, 24, 10));
  EXPECT_EQ(trace.back().target, 3);
  EXPECT_EQ(kaitouw.keptPixel(24 + 1, 1), 0u);  // the fraction went to pracg2 only
}

TEST_F(FormulaTest, GlyphsAreTakenFromTheirPlaceOnTheStrip) {
  Picture strip(24, 32, 0);
  strip.fillRect(16, 16, 23, 31, 0x123456);
  numw = strip;
  sheetX[3] = 2;
  sheetY[3] = 1;
  type(U"3");
  EXPECT_EQ(kaitouw.keptPixel(24, 10), 0x123456u);
  EXPECT_EQ(kaitouw.keptPixel(31, 25), 0x123456u);
  EXPECT_EQ(kaitouw.keptPixel(32, 25), 0u);
}

}  // namespace
