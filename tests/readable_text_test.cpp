// The readable text of an answer code, checked against the formula routine's own drawing: every
// formula and answer of the shipped monster files is drawn as the battle draws it, read back from
// the picture (which glyph stands above a bar, below it, under a root, raised), and compared with
// the text the report, the 成績 window and the log show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "answers/readable_text.h"
#include "base/picture.h"
#include "base/text.h"
#include "checker/file_check.h"
#include "formula/answer_code.h"
#include "formula/formula_input.h"
#include "report/report.h"
#include "services/log_figures.h"
#include "services/seisekiw.h"

namespace {

using base::Picture;
using base::Rgb;
using base::Text;

// Each glyph of the test strip is a solid block of its own colour in columns 1 to 6 and rows 0 to
// 14 of its cell, so that a glyph can be found wherever it was drawn, centred or not.
Rgb glyphColour(int g) {
  return 0x050301u * static_cast<Rgb>(g + 1);
}

Picture testStrip() {
  Picture strip(303, 19, 0);
  for (int g = 0; g <= 36; ++g)
    for (int y = 0; y < 15; ++y)
      for (int x = 1; x < 7; ++x)
        if (g != formula::blankGlyph) strip.setPixel(8 * g + x, y, glyphColour(g));
  return strip;
}

struct Glyph {
  int g, x, y;
};

struct Run {
  int y, x1, x2;
};

// What the picture of a box shows: its glyphs and its white strokes (bars of fractions and roots).
struct Drawing {
  std::vector<Glyph> glyphs;
  std::vector<Run> strokes;
};

Drawing readBack(const Picture& box) {
  std::map<Rgb, int> glyphOfColour;
  for (int g = 0; g <= 36; ++g) glyphOfColour[glyphColour(g)] = g;
  Drawing d;
  for (int y = 0; y + 15 <= box.height(); ++y)
    for (int x = 0; x + 7 <= box.width(); ++x) {
      const Rgb c = box.keptPixel(x + 1, y + 1);
      const auto found = glyphOfColour.find(c);
      if (found == glyphOfColour.end() || found->second == formula::cursorGlyph) continue;
      if (x > 0 && box.keptPixel(x, y + 1) == c) continue;
      if (y > 0 && box.keptPixel(x + 1, y) == c && box.keptPixel(x + 1, y - 1) == c) continue;
      // A root's bar may cross a numerator under it: one white row is still the glyph.
      bool block = true;
      for (int row = 1; row < 15 && block; ++row)
        for (int col = 1; col < 7 && block; ++col) {
          const Rgb p = box.keptPixel(x + col, y + row);
          block = p == c || (p == formula::foreground && box.keptPixel(x + col, y + row + 1) == c);
        }
      if (block) d.glyphs.push_back({found->second, x, y});
    }
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      if (box.keptPixel(x, y) != formula::foreground) continue;
      int end = x;
      while (end + 1 < box.width() && box.keptPixel(end + 1, y) == formula::foreground) ++end;
      if (end - x >= 2) d.strokes.push_back({y, x, end});
      x = end;
    }
  return d;
}

Text glyphText(int g) {
  static const std::u32string signs = U"+-±×÷()";
  if (g <= 9) return Text(1, U'0' + g);
  if (g >= 10 && g <= 16) return Text(1, signs[g - 10]);
  if (g >= 26 && g <= 28) return Text(1, U"²³⁴"[g - 26]);
  switch (g) {
    case 20:
      return U"x";
    case 21:
      return U"y";
    case 22:
      return U"a";
    case 23:
      return U"b";
    case 24:
      return U"c";
    case 25:
      return U"=";
    case 29:
      return U"<";
    case 30:
      return U">";
    case 31:
      return U"≦";
    case 32:
      return U"≧";
    case 33:
      return U",";
    case 36:
      return U".";
  }
  return U"?";
}

// The reader's conventions for brackets, the same the report promises a teacher: a part that is
// not a single number or letter is bracketed below a bar and under a root, and above a bar when a
// sign stands in it.
bool single(const Text& t) {
  const bool number = std::all_of(t.begin(), t.end(),
                                  [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; });
  return number || (t.size() == 1) || (t.size() == 2 && Text(U"²³⁴").find(t[1]) != Text::npos);
}
bool signed_(const Text& t) {
  int depth = 0;
  for (char32_t c : t) {
    depth += c == U'(' ? 1 : c == U')' ? -1 : 0;
    if (depth == 0 && Text(U"+-±×÷/=,<>≦≧").find(c) != Text::npos) return true;
  }
  return false;
}
Text inBrackets(const Text& t) {
  return U"(" + t + U")";
}

// One thing drawn on a band, left to right: a glyph, or a whole fraction on the base line.
struct Piece {
  int x;
  Text text;
  int barEnd = -1;  // a radical's: where the bar over its root ends
};

// The pieces of a band read left to right, each root taking what its bar runs over: the bar runs
// along the top row of the cells from the radical's right edge, and four pixels on unless the end
// of the formula erased the cursor's cell.
Text piecesText(std::vector<Piece> pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
  Text out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].barEnd < 0) {
      out += pieces[i].text;
      continue;
    }
    const int barEnd = pieces[i].barEnd;
    std::vector<Piece> under;
    while (i + 1 < pieces.size() && pieces[i + 1].x + 5 <= barEnd) under.push_back(pieces[++i]);
    const Text inside = piecesText(under);
    out += U"√" + (single(inside) ? inside : inBrackets(inside));
  }
  return out;
}

std::vector<Piece> glyphPieces(const std::vector<Glyph>& glyphs, const std::vector<Run>& strokes) {
  std::vector<Piece> pieces;
  for (const Glyph& g : glyphs) {
    Piece p{g.x, glyphText(g.g)};
    if (g.g == formula::radicalGlyph) {
      p.barEnd = g.x + 7;
      for (const Run& r : strokes)
        if (r.y == g.y && r.x1 <= g.x + 8 && r.x2 > g.x + 8) p.barEnd = r.x2;
    }
    pieces.push_back(p);
  }
  return pieces;
}

// The text a drawn line reads as: fractions (a bar with glyphs above and below it) and the glyphs
// of the base line, left to right.
Text lineText(const Drawing& d, int top) {
  std::vector<Glyph> base;
  for (const Glyph& g : d.glyphs)
    if (g.y == top + 10 && g.x >= 16) base.push_back(g);
  std::vector<Piece> pieces = glyphPieces(base, d.strokes);
  for (const Run& bar : d.strokes) {
    if (bar.y != top + 18 && bar.y != top + 19) continue;
    std::vector<Glyph> above, below;
    for (const Glyph& g : d.glyphs) {
      if (g.x + 4 < bar.x1 || g.x > bar.x2) continue;
      if (g.y == top + 1) above.push_back(g);
      if (g.y == top + 20) below.push_back(g);
    }
    const Text upper = piecesText(glyphPieces(above, d.strokes));
    const Text lower = piecesText(glyphPieces(below, d.strokes));
    const bool bareLower = single(lower) || (lower[0] == U'√' && !signed_(lower));
    pieces.push_back({bar.x1, (signed_(upper) ? inBrackets(upper) : upper) + U"/" +
                                  (bareLower ? lower : inBrackets(lower))});
  }
  return piecesText(pieces);
}

Text drawnText(const Drawing& d) {
  const bool braced = std::any_of(d.glyphs.begin(), d.glyphs.end(),
                                  [](const Glyph& g) { return g.g == formula::braceUpperGlyph; });
  return braced ? lineText(d, 0) + U"，" + lineText(d, 36) : lineText(d, 0);
}

class ReadableTextTest : public ::testing::Test {
 protected:
  ReadableTextTest() {
    for (int g = 0; g < formula::glyphCount; ++g) sheetX[g] = g;
  }

  // Draws the code into box target as the battle does; false when a key of it is refused.
  bool draw(const Text& code, int target, Drawing& drawing) {
    Picture pracg1(369, 49), pracg2(369, 81), kaitouw(281, 89);
    const formula::FormulaBoxes boxes{&pracg1, &pracg2, &kaitouw, &numw, &sheetX, &sheetY, nullptr};
    formula::FormulaState state;
    for (char32_t c : code)
      if (c != U'\r' && formula::formulaKey(state, boxes, Text(1, c), target).refused) return false;
    formula::formulaKey(state, boxes, U"\r", target);
    drawing = readBack(boxes.box(target));
    return true;
  }

  Picture numw = testStrip();
  std::array<std::int32_t, 41> sheetX{};
  std::array<std::int32_t, 41> sheetY{};
};

TEST_F(ReadableTextTest, EveryShippedFormulaReadsAsTheBattleDrawsIt) {
  int codes = 0, fractions = 0;
  for (const char* folder : {"MON11", "MON12", "MON13"}) {
    const auto dir = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data" / folder;
    for (const auto& file : checker::monsterFiles(dir)) {
      for (const auto& problem : checker::readProblems(file)) {
        std::vector<std::pair<Text, int>> shown;
        if (!problem.head[1].empty()) shown.push_back({problem.head[1], 1});
        if (!problem.body[1].empty()) shown.push_back({problem.body[1], 2});
        for (const auto& answer : problem.answers) shown.push_back({answer.code, 3});
        for (const auto& [code, target] : shown) {
          Drawing drawing;
          if (!draw(code, target, drawing)) continue;  // the checker tells of a refused key
          ++codes;
          if (code.find(U'k') != Text::npos) ++fractions;
          EXPECT_EQ(base::toUtf8(answers::readableAnswer(code)), base::toUtf8(drawnText(drawing)))
              << file.string() << " problem " << problem.number << ": " << base::toUtf8(code);
        }
      }
    }
  }
  EXPECT_GT(codes, 3000);
  EXPECT_GT(fractions, 300);
}

// The text is made from the judge's own tree: a whole shipped code reads as typed into the tree the
// judge weighs, and every code on the way to it (as a pupil types it, key by key) reads as typed,
// so that none is shown sign by sign.
TEST(ReadableTextCases, EveryShippedCodeAndEachOfItsBeginningsReadsAsTyped) {
  for (const char* folder : {"MON11", "MON12", "MON13"}) {
    const auto dir = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data" / folder;
    for (const auto& file : checker::monsterFiles(dir)) {
      for (const auto& problem : checker::readProblems(file)) {
        std::vector<Text> codes;
        for (const auto& answer : problem.answers) codes.push_back(answer.code);
        for (const Text& code : codes) {
          const answers::Parsed whole = answers::read(code);
          ASSERT_TRUE(whole) << file.string() << ": " << base::toUtf8(code);
          EXPECT_EQ(answers::readAsTyped(code).tree, whole.tree) << base::toUtf8(code);
          for (std::size_t n = 1; n < code.size(); ++n)
            EXPECT_TRUE(answers::readAsTyped(code.substr(0, n)))
                << file.string() << ": " << base::toUtf8(code.substr(0, n));
        }
      }
    }
  }
}

TEST(ReadableTextCases, StructuresSignsAndWhatIsLeftOpen) {
  const std::pair<const char32_t*, const char32_t*> cases[] = {
      {U"x=3", U"x=3"},
      {U"k2kxk+k3kyk=2", U"x/2+y/3=2"},  // the denominator is typed first
      {U"k2k7k", U"7/2"},
      {U"k1k2k", U"2/1"},
      {U"x=k2k-3pr13rk", U"x=(-3±√13)/2"},
      {U"kx+1k3k", U"3/(x+1)"},
      {U"k2yk3xk", U"3x/(2y)"},
      {U"kr5rk1k", U"1/√5"},
      {U"8x2j/2x", U"8x²÷2x"},
      {U"(-6)*(-3)", U"(-6)×(-3)"},
      {U"(-3)2j", U"(-3)²"},
      {U"3r2r+4r2r", U"3√2+4√2"},
      {U"rx+1r", U"√(x+1)"},
      {U"x=pr5r", U"x=±√5"},
      {U"xm12", U"x≧12"},
      {U"xn12", U"x≦12"},
      {U"2x+y=2[x+3y=11", U"2x+y=2，x+3y=11"},
      {U"a5j", U"a⁵"},
      {U"xj", U"x乗"},
      {U"x=k3", U"x=3"},
      {U"x=k3k2", U"x=2/3"},
      {U"x=pr5", U"x=±√5"},
      {U"12\r", U"12"},
      // As the reader reads them: a digit before the power mark is raised, the rest of the
      // number is not; a fraction left in its denominator after a sign keeps the sign's term.
      {U"x=12j", U"x=1²"},
      {U"x+k-3", U"x+-3"},
      {U"k2kr5", U"√5/2"},
      {U"rk2k1k", U"√1/2"},
      {U"(x+1", U"(x+1"},
      {U"2j", U"²"},
      {U"(x+1)j", U"(x+1)乗"},
      {U"x+", U"x+"},
      {U"k3k", U"/3"},
      {U"x)", U"x)"},  // no reading at all: shown sign by sign
  };
  for (const auto& [code, shown] : cases)
    EXPECT_EQ(base::toUtf8(answers::readableAnswer(code)), base::toUtf8(shown))
        << base::toUtf8(code);
}

TEST(ReadableTextCases, TheReportAndTheProgressWindowShowTheSameText) {
  services::LogRow r;
  r.when = "2026-04-01 10:00:00";
  r.difficulty = 1;
  r.monster = 6;
  r.monsterName = "一次方程式";
  r.problemFile = "MON11/MON6.DAT";
  r.problem = 3;
  r.problemText = "x/2+y/3=2";
  r.typed = "k2k7k";  // 7/2 typed as the keypad types it
  r.verdict = services::LogVerdict::unknown;
  const services::Progress p = services::progressOf({r});
  const std::string shown = base::toUtf8(answers::readableAnswer(U"k2k7k"));
  EXPECT_EQ(shown, "7/2");
  EXPECT_EQ(report::tablesOf({r})[2].rows.at(0)[2], shown);
  EXPECT_NE(base::toUtf8(services::mistakeLines(p.mistakes).at(0)).find("「7/2」"),
            std::string::npos);
  EXPECT_NE(base::toUtf8(services::battleLines(p.lastBattles).at(0)).find("×7/2"),
            std::string::npos);
}

}  // namespace
