// What the battle window shows for each problem of a monster, as the desktop draws it, and how to
// answer it: for a journey in the page, which sees only the pictures and captions of its battle.
// Usage: battle_problems DIFFICULTY MONSTER. One line per problem, tab-separated: the problem set,
// a hash of each formula box (pracg1, pracg2; "-" when hidden), the captions pract1 and pract2,
// the keypad buttons that type a right answer, its code, the judge's remark on it, a wrong code
// and the judge's remark on that.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "battle/battle.h"
#include "battle/judge.h"
#include "battle/monster_file.h"
#include "battle/pracw.h"
#include "formula/keypad_layout.h"
#include "support/test_game.h"

namespace {

// FNV-1a over the size and the red, green and blue of every pixel, as the journey hashes a canvas.
std::string pictureHash(const base::Control& box) {
  if (!box.visible) return "-";
  const base::Picture& p = box.picture;
  std::uint32_t h = 2166136261u;
  auto mix = [&](unsigned byte) {
    h ^= byte & 0xFF;
    h *= 16777619u;
  };
  for (int v : {p.width(), p.height()}) {
    mix(static_cast<unsigned>(v) >> 8);
    mix(static_cast<unsigned>(v));
  }
  for (base::Rgb c : p.screen()) {
    mix(c >> 16);
    mix(c >> 8);
    mix(c);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%08x", h);
  return text;
}

std::string keysOf(const base::Text& code) {
  std::string keys;
  for (char32_t c : code) {
    if (c == U'\r') continue;
    for (const auto& key : formula::keypadKeys) {
      if (key.code == c) {
        keys += (keys.empty() ? "" : " ") + std::string(key.name);
        break;
      }
    }
  }
  return keys;
}

std::string remarkOn(world::Game& game, const base::Text& code) {
  return base::toUtf8(battle::judge(game, battle::attemptOf(code), code).remark);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: battle_problems DIFFICULTY MONSTER\n";
    return 2;
  }
  testing_support::TestGame t;
  t.startUp();
  auto& title = t.rpgw();
  const int difficulty = std::stoi(argv[1]);
  title.userClick(difficulty == 3 ? "Option1" : difficulty == 2 ? "Option2" : "Option3");
  title.userPickRow("List1", 0);
  title.userType("Text1", U"ゆうき");
  t.windows.thenClick("okw", "Command1");
  title.userClick("ok");
  world::Game& game = t.game;
  game.map.mapMonsters[1] = static_cast<world::I2>(std::stoi(argv[2]));
  battle::loadMonsterFile(game, 1);
  game.monsterSlot = 1;
  const auto& tables = game.problems;
  const base::Text wrong = U"7777";
  for (int p = 1; p <= 10; ++p) {
    if (tables.answerCount[1][p] <= 0) continue;
    game.problemSet = static_cast<world::I2>(p);
    base::Text right;
    for (int e = 1; e <= tables.answerCount[1][p] && right.empty(); ++e) {
      if (tables.answerDamage[1][p][e] == -1) right = tables.answerCode[1][p][e];
    }
    while (!right.empty() && right.back() == U'\r') right.pop_back();
    battle::Pracw pracw(game);
    pracw.showBattleStatus();
    pracw.poseProblem();
    std::cout << p << '\t' << pictureHash(pracw["pracg1"]) << '\t' << pictureHash(pracw["pracg2"])
              << '\t' << base::toUtf8(pracw["pract1"].caption) << '\t'
              << base::toUtf8(pracw["pract2"].caption) << '\t' << keysOf(right) << '\t'
              << base::toUtf8(right) << '\t' << remarkOn(game, right) << '\t' << base::toUtf8(wrong)
              << '\t' << remarkOn(game, wrong) << '\n';
  }
  return 0;
}
