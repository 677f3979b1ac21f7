// Ten thousand battles in one game, each won by typing the right answer (every third after a
// wrong one first): the memory the program holds after them stays within a megabyte of what it
// held after the first hundred.
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "base/data_error.h"
#include "base/text.h"
#include "battle/battle.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/test_game.h"

namespace {

long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// The first answer of the problem that the judge takes as right, and one it does not.
struct Answers {
  base::Text right, wrong;
};

Answers answersOf(const world::Game& game, int slot, int set) {
  const auto s = static_cast<std::size_t>(slot), p = static_cast<std::size_t>(set);
  Answers a;
  for (std::size_t e = 1; e <= static_cast<std::size_t>(game.problems.answerCount[s][p]); ++e) {
    if (game.problems.answerDamage[s][p][e] == -1 && a.right.empty()) {
      a.right = game.problems.answerCode[s][p][e];
    }
  }
  a.wrong = U"0";
  return a;
}

}  // namespace

int main() {
  using testing_support::TestGame;
  TestGame t;
  auto& game = t.game;
  auto& windows = t.windows;
  try {
    t.startUp();
    services::readSlot(game, 0);
    game.heroName = U"たろう";
    shell::beginAdventure(game, 2);
  } catch (const base::DataError& e) {
    std::fprintf(stderr, "the soak cannot begin: %s\n", e.what());
    return 1;
  }
  long after100 = 0;
  int fought = 0;
  for (int battle = 1; battle <= 10000; ++battle) {
    const int monster = 1 + battle % 34, set = 1 + battle % 10;
    game.heroHp = 500;
    game.map.mapMonsters[1] = static_cast<world::I2>(monster);
    battle::loadMonsterFile(game, 1);
    game.monsterSlot = 1;
    game.problemSet = static_cast<world::I2>(set);
    const Answers answers = answersOf(game, 1, set);
    if (answers.right.empty()) continue;
    auto type = [&windows](const base::Text& code) {
      windows.then("pracw", [code](base::Form& w) {
        w.userClick("Command1");
        w.userType("enter", code);
        w.userClick("enter");
      });
      windows.thenClick("clickw", "Command1");
    };
    if (battle % 3 == 0) type(answers.wrong);
    type(answers.right);
    try {
      battle::openFight(game);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "battle %d against monster %d, problem %d: %s\n", battle, monster, set,
                   e.what());
      return 1;
    }
    ++fought;
    // The test doubles note every call; what they noted is no memory of the game's.
    t.mixer.calls.clear();
    windows.opened.clear();
    windows.log.clear();
    if (battle == 100) after100 = residentBytes();
  }
  const long after10000 = residentBytes();
  std::printf("soak: %d battles; resident memory after 100: %ld KiB, after 10000: %ld KiB\n",
              fought, after100 / 1024, after10000 / 1024);
  if (after10000 - after100 > 1024 * 1024) {
    std::printf("soak: the memory grew by more than 1 MiB\n");
    return 1;
  }
  return 0;
}
