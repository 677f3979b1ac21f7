// ミルカドラ in the browser: the same game on the page's windows, its data preloaded under /game
// and its slots in the browser's storage under /saves.
#include <emscripten.h>

#include "base/clock.h"
#include "base/files.h"
#include "program/review_setting.h"
#include "program/web_records.h"
#include "program/web_slots.h"
#include "shell/session.h"
#include "sound/mixer_web.h"
#include "sound/sound.h"
#include "web/web_windows.h"
#include "world/rpgw.h"

// Each flush of the save folder is one transaction of the browser's storage: a tab closed in the
// middle of a save leaves the folder as it was at one of the save's steps, which the next start
// finishes or undoes as on the desktop.
EM_ASYNC_JS(void, storeSaves, (), { await Module.storeSaves(); });

int main() {
  base::whenFolderSynced([](const std::filesystem::path&) { storeSaves(); });
  program::startWebRecords();
  web::WebWindows windows("/game");
  base::SystemClock clock;
  base::SystemRandom random;
  sound::WebMixer mixer;
  shell::Session game(windows, clock, random, mixer);
  game.saveDir = "/saves";
  program::answerSlotRequests(windows, game);
  // The page has no command line: the class.ini beside it turns review on for new adventures.
  game.reviewAsked = program::reviewForNewAdventures(false);
  windows.entry([&] {
    game.rpgw->markOpen();
    game.rpgw->load();
    windows.showMain(*game.rpgw);
  });
  const int status = windows.run();
  sound::closeSound(game.sound);
  return status;
}
