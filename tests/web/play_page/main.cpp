// The game's page with the bot's advisor at hand, for the journey that plays it to the ending
// (tests/web/play_to_the_ending.js): the same game on the page's windows as
// src/program/web_main.cpp. The journey asks here for the next input a player gives and gives it
// by the page's keys or mouse; nothing here touches the game.
#include <emscripten.h>

#include <memory>
#include <string>

#include "base/clock.h"
#include "base/files.h"
#include "bot/advisor.h"
#include "bot/bot_windows.h"
#include "field/commands.h"
#include "shell/session.h"
#include "sound/mixer_web.h"
#include "sound/sound.h"
#include "web/web_windows.h"
#include "world/hero_name.h"
#include "world/rpgw.h"

EM_ASYNC_JS(void, storeSaves, (), { await Module.storeSaves(); });

namespace {

// Held on the heap: the page calls in while the game's own stack sleeps.
web::WebWindows* windows = nullptr;
shell::Session* game = nullptr;
std::unique_ptr<bot::BotRandom> dice;
std::unique_ptr<bot::Advisor> advisor;
bool continuing = false;
std::string answer;

// The key a keyboard's player presses for a code of the field's key table.
std::string keyName(int code) {
  switch (code) {
    case 35:
      return "End";
    case 37:
      return "ArrowLeft";
    case 38:
      return "ArrowUp";
    case 39:
      return "ArrowRight";
    case 40:
      return "ArrowDown";
    default:
      if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code - 'A' + 'a'));
      return std::string(1, static_cast<char>(code));
  }
}

const char* kindName(bot::Advice::Kind kind) {
  switch (kind) {
    case bot::Advice::Kind::command:
      return "command";
    case bot::Advice::Kind::click:
      return "click";
    case bot::Advice::Kind::pick:
      return "pick";
    case bot::Advice::Kind::type:
      return "type";
    case bot::Advice::Kind::scroll:
      return "scroll";
    case bot::Advice::Kind::key:
      return "key";
    case bot::Advice::Kind::done:
      return "done";
  }
  return "?";
}

// The advice as tab-separated fields: its kind, the window, the control, the value, the text and,
// for a command of the field, its key.
std::string advise() {
  base::Form* top = windows->topForm();
  if (top == nullptr) return "!no window is open";
  bot::Advice a;
  if (top != game->rpgw.get()) {
    a = advisor->inWindow(*game, *top, windows->topOpening());
  } else if (game->mapNo == 0) {
    a = advisor->onTitle(*game, continuing);
  } else {
    a = advisor->onField(*game);
  }
  std::string key;
  if (a.kind == bot::Advice::Kind::command) key = keyName(field::keyOfCommand(a.command));
  return std::string(kindName(a.kind)) + "\t" + top->name() + "\t" + a.control + "\t" +
         std::to_string(a.value) + "\t" + base::toUtf8(a.text) + "\t" + key;
}

}  // namespace

extern "C" {

// The bot's manner for this game: the title's level and problem count, the slot, how often it
// answers wrong on purpose and the seed of those draws. afterSave: the page was opened again after
// the bot saved, and the slot goes on; what the bot had seen went with the page before, and it
// learns the world again as it walks.
EMSCRIPTEN_KEEPALIVE void playBegin(int level, int problems, int slot, double wrongRate, int seed,
                                    int afterSave) {
  bot::Options options;
  options.level = level;
  options.problems = problems;
  options.slot = slot;
  options.wrongRate = wrongRate;
  options.seed = static_cast<unsigned long long>(seed);
  dice = std::make_unique<bot::BotRandom>(options.seed);
  advisor = std::make_unique<bot::Advisor>(
      options, *dice, bot::Advisor::Manner{.savesOnce = true, .peopleWalk = true});
  continuing = afterSave != 0;
  if (continuing) advisor->endedAfterSaving();
}

// Whether the bot has just asked the game to save and end.
EMSCRIPTEN_KEEPALIVE int playSaving() {
  return advisor->savingNow() ? 1 : 0;
}

// The next input, or "!" and why the bot cannot go on.
EMSCRIPTEN_KEEPALIVE const char* playAdvice() {
  try {
    answer = advise();
  } catch (const std::exception& e) {
    answer = std::string("!") + e.what();
  }
  return answer.c_str();
}

// Where the hero stands, for a journey that stops.
EMSCRIPTEN_KEEPALIVE const char* playWhere() {
  answer = "map " + std::to_string(game->mapNo) + " (" +
           base::toUtf8(world::withHeroName(*game, game->map.mapTitle)) + ") at square (" +
           std::to_string(game->heroX) + ", " + std::to_string(game->heroY) + ")";
  return answer.c_str();
}

// The lines of the ending, with the hero's name, one a line.
EMSCRIPTEN_KEEPALIVE const char* playEndingLines() {
  answer.clear();
  for (int j = 1; j <= 2; ++j) {
    for (int r = 1; r <= 4; ++r) {
      const base::Text line = world::withHeroName(*game, game->endingLines[j][r]);
      if (!line.empty()) answer += base::toUtf8(line) + "\n";
    }
  }
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* playSummary() {
  const bot::Summary& s = advisor->summary();
  answer = "steps " + std::to_string(s.steps) + ", battles " + std::to_string(s.battles) +
           ", answers " + std::to_string(s.answers) + ", wrong answers " +
           std::to_string(s.wrongAnswers) + ", defeats " + std::to_string(s.defeats) + ", level " +
           std::to_string(game->heroLevel);
  return answer.c_str();
}
}

int main() {
  base::whenFolderSynced([](const std::filesystem::path&) { storeSaves(); });
  windows = new web::WebWindows("/game");
  auto* clock = new base::SystemClock;
  auto* random = new base::SystemRandom;
  auto* mixer = new sound::WebMixer;
  game = new shell::Session(*windows, *clock, *random, *mixer);
  game->saveDir = "/saves";
  windows->entry([&] {
    game->rpgw->markOpen();
    game->rpgw->load();
    windows->showMain(*game->rpgw);
  });
  const int status = windows->run();
  sound::closeSound(game->sound);
  return status;
}
