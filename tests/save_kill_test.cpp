// A save killed at any moment: the next start finds the slot as the pair it held before that save
// or the pair that save was writing, never a new hero beside old chests.
//
// MIRUKADORA_SAVE_KILLS sets the number of kills (a few dozen by default; hundreds when fuzzing).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "services/save_files.h"
#include "services/slot_pairs.h"
#include "support/test_game.h"
#include "world/master_tables.h"

namespace {

using testing_support::TestGame;

int killsToMake() {
  const char* wanted = std::getenv("MIRUKADORA_SAVE_KILLS");
  int kills = wanted ? std::atoi(wanted) : 0;
  return kills > 0 ? kills : 40;
}

// Save number g of the hero: both files tell g, and both change size from one save to the next.
void playUntil(world::GameState& state, int g) {
  state.heroGold = g;
  state.heroExp = g;
  state.chestCount = static_cast<world::I2>(1 + g % 90);
  for (int i = 1; i <= state.chestCount; ++i) {
    state.chestKind[i] = 1;
    state.chestContent[i] = static_cast<world::I2>(g % 30000);
    state.chestLock[i] = 0;
  }
}

// The save a slot holds, or -1 when its two files tell different saves.
int saveHeld(const world::GameState& state) {
  int g = state.heroGold;
  bool chestsAgree = state.chestCount == 1 + g % 90;
  for (int i = 1; chestsAgree && i <= state.chestCount; ++i)
    chestsAgree = state.chestContent[i] == g % 30000;
  return chestsAgree && state.heroExp == g ? g : -1;
}

std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name[0] == '.' || name.rfind("SAVING", 0) == 0) names.push_back(name);
  }
  return names;
}

struct SaveKillTest : ::testing::Test {
  SaveKillTest() {
    t.game.appDir = t.install.appDir();
    world::loadMasterTables(t.game);
    services::readSlot(t.game, 0);
    t.game.heroName = U"たろう";
  }
  std::filesystem::path data() const { return t.install.dir() / "DATA1"; }

  // A copy of the game that saves slot 3 over and over, from save `from` + 1 on, and tells the
  // pipe the number of each save before it begins it.
  pid_t startSaving(int from, int tell) {
    pid_t child = ::fork();
    if (child != 0) return child;
    for (int g = from + 1;; ++g) {
      if (::write(tell, &g, sizeof g) != sizeof g) ::_exit(3);
      playUntil(t.game, g);
      try {
        services::saveGame(t.game, U"3");
      } catch (...) {
        ::_exit(2);
      }
    }
  }

  TestGame t;
};

TEST_F(SaveKillTest, ASaveKilledAtAnyMomentLeavesTheOldPairOrTheNewOne) {
  playUntil(t.game, 1);
  services::saveGame(t.game, U"3");
  // Kills land anywhere from before the first save to a few saves in.
  auto began = std::chrono::steady_clock::now();
  for (int g = 2; g <= 6; ++g) {
    playUntil(t.game, g);
    services::saveGame(t.game, U"3");
  }
  auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - began) /
                 5;
  int held = 6;

  std::random_device device;
  unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 dice(seed);
  std::uniform_int_distribution<long> delay(0, 3 * perSave.count() + 200);
  int kills = killsToMake();
  int cutOff = 0, finished = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = startSaving(held, pipeEnds[1]);
    ASSERT_GT(child, 0);
    ::close(pipeEnds[1]);
    ::usleep(static_cast<useconds_t>(delay(dice)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saving copy stopped by itself with status " << status;
    int begun = held, told = 0;
    while (::read(pipeEnds[0], &told, sizeof told) == sizeof told) begun = told;
    ::close(pipeEnds[0]);

    // As the next start does: finish what was cut off, then read the slot.
    if (std::filesystem::exists(data() / "SAVING3.DAT")) ++finished;
    ASSERT_NO_THROW(services::repairSlots(data())) << "kill " << kill;
    EXPECT_EQ(temporariesIn(data()), std::vector<std::string>{}) << "kill " << kill;
    ASSERT_NO_THROW(services::readSlot(t.game, 3)) << "kill " << kill;
    int now = saveHeld(t.game);
    if (begun > held) {
      // The save cut off is `begun`; the one before it finished.
      EXPECT_TRUE(now == begun || now == begun - 1)
          << "kill " << kill << ": saves " << begun - 1 << " or " << begun << " expected, found "
          << (now < 0 ? "a mixed pair" : std::to_string(now));
      if (now == begun - 1) ++cutOff;
    } else {
      EXPECT_EQ(now, held) << "kill " << kill << " came before any save";
    }
    if (now < 0) break;
    held = now;
  }
  std::printf(
      "%d kills: %d left the pair before the save under way, %d saves were finished at the "
      "next start\n",
      kills, cutOff, finished);
}

}  // namespace
