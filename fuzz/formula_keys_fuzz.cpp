// Answer code typed key by key into the three formula boxes the input chooses, with the glyph
// strip and its places as shipped, and fraction parts drawn again.
#include <array>
#include <cstdint>
#include <string_view>

#include "base/data_error.h"
#include "base/picture.h"
#include "formula/formula_input.h"
#include "support/fuzz_game.h"
#include "world/master_tables.h"

namespace {

// The answer code, the keys that make structures, backspace, the end, and a few outsiders.
constexpr std::u32string_view codes = U"0123456789+-p*/()xyabc=<>nm,.rjk[\b\r qZあ";

struct Strip {
  Strip() {
    fuzzing::FuzzInput none(std::string_view{});
    fuzzing::FuzzGame g(none);
    g.game.appDir = fuzzing::sharedInstall().appDir();
    world::loadMasterTables(g.game);
    numw = base::loadPicture(fuzzing::sharedInstall().dir() / "GRA1/glyphs.ppm");
    sheetX = g.game.glyphSheetX;
    sheetY = g.game.glyphSheetY;
  }
  base::Picture numw;
  std::array<std::int32_t, 41> sheetX{};
  std::array<std::int32_t, 41> sheetY{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Strip strip;
  base::Picture pracg1(369, 49), pracg2(369, 81), kaitouw(281, 89);
  formula::FormulaBoxes boxes;
  boxes.pracg1 = &pracg1;
  boxes.pracg2 = &pracg2;
  boxes.kaitouw = &kaitouw;
  boxes.numw = &strip.numw;
  boxes.glyphSheetX = &strip.sheetX;
  boxes.glyphSheetY = &strip.sheetY;
  formula::FormulaState state;
  fuzzing::FuzzInput in(data, size);
  while (!in.empty()) {
    const int b = in.byte();
    const int target = 1 + (b >> 6) % 3;
    if ((b >> 6) == 3) {
      // A fraction part drawn again, as the judge's notice does.
      const char32_t code = codes[static_cast<std::size_t>(in.pick(int(codes.size())))];
      formula::replayFormula(state, boxes, code, in.byte(), in.pick(96), 1 + in.pick(3));
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(b & 63);
    base::Text key = k < codes.size() ? base::Text(1, codes[k]) : base::Text();
    (void)formula::formulaKey(state, boxes, key, target);
  }
  return 0;
}
