// The game's page with the bot's atlas at hand, for the memory after a walk of ten maps
// (bench/web/bench.js): the same game on the page's windows as src/program/web_main.cpp, which
// the bench plays by clicks as a player does. It asks the atlas here which pad leads on to a map
// the hero has not entered yet, and which keys answer a battle's problem right, the way
// bench/memory_walk.cpp walks in the Qt windows.
#include <emscripten.h>

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "bot/atlas.h"
#include "events/event_text.h"
#include "formula/keypad_layout.h"
#include "shell/session.h"
#include "sound/mixer_web.h"
#include "sound/sound.h"
#include "web/web_windows.h"
#include "world/command.h"
#include "world/rpgw.h"

EM_ASYNC_JS(void, storeSaves, (), { await Module.storeSaves(); });

namespace {

class Walk {
 public:
  explicit Walk(world::Game& game) : game_(game) {}

  // The pad of the next step, "" once ten maps are behind the hero, or "!" and why the walk
  // cannot go on.
  std::string nextPad() {
    if (game_.mapNo != mapNo_) {
      if (mapNo_ != 0) ++maps_;
      mapNo_ = game_.mapNo;
      atlas_.note(game_);
      path_.clear();
    } else if (!expected_ || expected_->unseen || here() != expected_->to) {
      path_.clear();  // a battle, a door or a person changed the way: look again
    }
    if (maps_ >= 10) return "";
    if (path_.empty() && !plan()) return "!no map to go to";
    const world::Command c = path_.front();
    path_.erase(path_.begin());
    expected_ = atlas_.step(here(), c);
    return world::controlOf(c);
  }

  // The keypad's keys that type the right answer of the problem on the battle window.
  std::string answerKeys() const {
    const int s = game_.monsterSlot, p = game_.problemSet;
    const auto& t = game_.problems;
    base::Text right = U"0";
    for (int e = 1; e <= t.answerCount[s][p] && e <= 10; ++e) {
      if (t.answerDamage[s][p][e] == -1) {
        right = t.answerCode[s][p][e];
        break;
      }
    }
    std::string keys;
    for (char32_t c : right) {
      for (const auto& key : formula::keypadKeys)
        if (key.code == c) keys += std::string(key.name) + " ";
    }
    return keys;
  }

  int maps() const { return maps_; }

 private:
  bot::Square here() const { return {game_.mapNo, game_.heroX, game_.heroY}; }

  // The way into a map not seen yet, else into another map seen already.
  bool plan() {
    const bot::Passes passes{events::keyLevel(game_, 3),
                             game_.crests[1] != 0 && game_.crests[2] != 0 && game_.crests[3] != 0,
                             game_.passLevel};
    bot::Routes routes = atlas_.routesFrom(here(), passes);
    for (const auto& [square, step] : routes.unseenExits) {
      if (auto path = routes.to(square)) {
        path_ = *path;
        path_.push_back(step);
        return true;
      }
    }
    for (auto it = routes.reached.rbegin(); it != routes.reached.rend(); ++it) {
      if (it->map == game_.mapNo) continue;
      if (auto path = routes.to(*it)) {
        path_ = *path;
        return !path_.empty();
      }
    }
    return false;
  }

  world::Game& game_;
  bot::Atlas atlas_;
  std::vector<world::Command> path_;
  std::optional<bot::StepResult> expected_;
  int mapNo_ = 0, maps_ = 0;
};

// Held on the heap: the page calls in while the game's own stack sleeps.
Walk* walk = nullptr;
std::string answer;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* walkNextPad() {
  answer = walk->nextPad();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* walkAnswerKeys() {
  answer = walk->answerKeys();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int walkMapsEntered() {
  return walk->maps();
}
}

int main() {
  base::whenFolderSynced([](const std::filesystem::path&) { storeSaves(); });
  auto* windows = new web::WebWindows("/game");
  auto* clock = new base::SystemClock;
  auto* random = new base::SystemRandom;
  auto* mixer = new sound::WebMixer;
  auto* game = new shell::Session(*windows, *clock, *random, *mixer);
  game->saveDir = "/saves";
  walk = new Walk(*game);
  windows->entry([&] {
    game->rpgw->markOpen();
    game->rpgw->load();
    windows->showMain(*game->rpgw);
  });
  const int status = windows->run();
  sound::closeSound(game->sound);
  return status;
}
