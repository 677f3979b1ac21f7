// ミルカドラ in the browser: the same game on the page's windows, its data preloaded under /game
// and its slots in the browser's storage under /saves.
#include "base/clock.h"
#include "shell/session.h"
#include "sound/sound.h"
#include "web/web_mixer.h"
#include "web/web_windows.h"
#include "world/rpgw.h"

int main() {
  web::WebWindows windows("/game");
  base::SystemClock clock;
  base::SystemRandom random;
  web::WebMixer mixer;
  shell::Session game(windows, clock, random, mixer);
  game.saveDir = "/saves";
  windows.entry([&] {
    game.rpgw->markOpen();
    game.rpgw->load();
    windows.showMain(*game.rpgw);
  });
  const int status = windows.run();
  sound::closeSound(game.sound);
  return status;
}
