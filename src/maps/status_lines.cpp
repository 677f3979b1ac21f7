#include "maps/status_lines.h"

#include "world/rpgw.h"

namespace maps {

namespace {

// A level outside the table reads as 0, as an entry that was never filled.
template <typename Table>
auto levelEntry(const Table& table, int level) {
  return level >= 0 && level < static_cast<int>(table.size())
             ? table[static_cast<std::size_t>(level)]
             : typename Table::value_type{};
}

// Unlike numText, a negative number keeps its minus sign here.
base::Text decimal(long long n) {
  std::string digits = std::to_string(n);
  return base::Text(digits.begin(), digits.end());
}

}  // namespace

void showStatus(world::Game& game) {
  auto& lines = game.rpgw->view.statusLines;
  for (base::Control* line : lines) line->caption.clear();

  lines[0]->caption = U" 主人公：" + game.heroName + U"  レベル： " + decimal(game.heroLevel);
  lines[1]->caption = U" 体力 ：" + decimal(game.heroHp) + U"/" +
                      decimal(levelEntry(game.levelMaxHp, game.heroLevel)) + U" 所持金：" +
                      decimal(game.heroGold) + U"G";
  if (game.heroLevel < 30) {
    long long rest =
        static_cast<long long>(levelEntry(game.levelExp, game.heroLevel + 1)) - game.heroExp;
    if (rest < 0) rest = 0;
    lines[2]->caption = U" 次のレベルまであと  " + decimal(rest) + U"Point";
  } else {
    lines[2]->caption = U" 最高のレベルに到達しました！";
  }
}

}  // namespace maps
