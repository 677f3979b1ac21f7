// What the field costs a player, on a copy of the shipped data with scripted windows: a whole
// redraw of the map box beside a plain memcpy of the same bytes, one step, entering a map, a
// monster file, a slot label and a battle from the answer to the verdict.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/monster_file.h"
#include "maps/drawing.h"
#include "maps/map_file.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/test_game.h"

namespace {

using testing_support::TestGame;

// A game on the first field map of the shipped data, the hero where a new adventure puts him.
struct OnTheField {
  explicit OnTheField(world::I2 map = 1) {
    t.startUp();
    services::readSlot(t.game, 0);
    t.game.mapNo = map;
    t.game.heroName = U"たろう";
    shell::beginAdventure(t.game, 2);
    // No monster on these walks.
    t.game.encounterSteps = 30000;
  }
  world::Game& game() { return t.game; }
  TestGame t;
};

// What one drawField writes: every tile, the hero and the people, each on both surfaces.
std::size_t drawFieldBytes(const world::Game& game) {
  int people = 0;
  for (int i = 1; i <= 4; ++i) people += game.map.personKind[i] != 0;
  const std::size_t blits = 2 * (20 * 12) + 2 * 2 + (game.fieldAnimation > 0 ? 2 * 2 * people : 0);
  return blits * 32 * 32 * sizeof(base::Rgb);
}

void BM_DrawField(benchmark::State& state) {
  OnTheField f;
  for (auto _ : state) maps::drawField(f.game());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * drawFieldBytes(f.game())));
}
BENCHMARK(BM_DrawField);

void BM_MemcpyDrawFieldBytes(benchmark::State& state) {
  OnTheField f;
  const std::size_t bytes = drawFieldBytes(f.game());
  std::vector<char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyDrawFieldBytes);

// A step to the left and one back, each with its slide, footstep and status (two steps an
// iteration); the windows' pauses are counted, not waited.
void BM_TwoSteps(benchmark::State& state) {
  OnTheField f;
  auto& rpgw = f.t.rpgw();
  for (auto _ : state) {
    rpgw.userClick("button1");
    rpgw.userClick("button2");
  }
  if (f.game().mapNo != 1) state.SkipWithError("the walk left the map");
}
BENCHMARK(BM_TwoSteps);

void BM_LoadMap(benchmark::State& state) {
  OnTheField f;
  for (auto _ : state) benchmark::DoNotOptimize(maps::loadMap(f.game().mapDir, 101));
}
BENCHMARK(BM_LoadMap);

void BM_MonsterFile(benchmark::State& state) {
  OnTheField f;
  f.game().map.mapMonsters[1] = 1;
  for (auto _ : state) battle::readMonsterFile(f.game(), 1);
}
BENCHMARK(BM_MonsterFile);

void BM_SlotLabel(benchmark::State& state) {
  OnTheField f;
  for (int k = 0; k < state.range(0); ++k)
    std::ofstream(f.t.install.dir() / "DATA1" / ("NOTE" + std::to_string(k) + ".TXT")) << k;
  for (auto _ : state) benchmark::DoNotOptimize(services::readSlotLabel(f.game(), 3));
}
BENCHMARK(BM_SlotLabel)->Arg(0)->Arg(2800);

// Ten problems "2x=6" for monster 1, the answer x=3 right.
std::string monsterProblems() {
  std::string file;
  for (int k = 1; k <= 10; ++k)
    file += "# problem " + std::to_string(k) +
            "\nm\ntsolve it\np\ng2x=6\na\n12,7,5,12\nx=3,-1,right you are\nend\n";
  return file;
}

// The monster appears, the right answer is typed and entered, the verdict's notice is closed.
void BM_BattleToTheVerdict(benchmark::State& state) {
  OnTheField f;
  f.t.install.writeData("MON12/MON1.DAT", monsterProblems());
  auto& game = f.game();
  auto& windows = f.t.windows;
  for (auto _ : state) {
    state.PauseTiming();
    game.heroExp = 3;
    game.heroGold = 99;
    game.heroHp = 20;
    game.monsterProblemSet[1] = 0;
    game.map.mapMonsters[1] = 1;
    f.t.random.values = {0.0, 0.8};
    windows.then("pracw", [](base::Form& w) {
      w.userClick("Command1");
      w.userType("enter", U"x=3");
      w.userClick("enter");
    });
    windows.then("clickw", [](base::Form& c) { c.userClick("Command1"); });
    state.ResumeTiming();
    battle::startBattle(game);
  }
  if (game.heroExp != 8) state.SkipWithError("the answer was not taken as right");
}
BENCHMARK(BM_BattleToTheVerdict);

}  // namespace

BENCHMARK_MAIN();
