#include "shell/adventure.h"

#include "base/data_error.h"
#include "maps/drawing.h"
#include "maps/map_file.h"
#include "maps/music.h"
#include "maps/status_lines.h"
#include "sound/sound.h"
#include "world/rpgw.h"

namespace shell {

namespace {

const char* const titleControls[] = {
    "ok",     "Option1", "Option2", "Option3", "HScroll1", "Label3", "Label8",
    "Label6", "Label10", "Label12", "Label13", "Text1",    "List1",  world::titleProgressButton};
// The buttons of the field's commands; the arrow pads and Help are there from the start.
constexpr world::Command fieldButtons[] = {world::Command::map,     world::Command::foodBag,
                                           world::Command::itemBag, world::Command::crests,
                                           world::Command::examine, world::Command::quit,
                                           world::Command::progress};

// The hero's square comes from the slot; one off the map would mark no square.
void checkHeroSquare(const world::Game& game) {
  if (game.heroX < 1 || game.heroX > 20 || game.heroY < 1 || game.heroY > 12) {
    throw base::DataError("MAP1/" + maps::mapFileName(game.mapNo), 0,
                          "the hero's square (" + std::to_string(game.heroX) + ", " +
                              std::to_string(game.heroY) + ") lies off the map");
  }
}

}  // namespace

void beginAdventure(world::Game& game, int difficulty) {
  auto& rpgw = *game.rpgw;
  // The monsters come from MON11, MON12 or MON13 by difficulty.
  if (!game.monDir.empty() && game.monDir.back() == '/') game.monDir.pop_back();
  game.monDir += std::to_string(difficulty) + "/";
  game.difficulty = static_cast<world::I2>(difficulty);
  game.goldAtSave = game.heroGold;

  maps::placeMap(game, maps::loadMap(game.mapDir, game.mapNo));
  checkHeroSquare(game);

  for (const char* name : titleControls) rpgw[name].visible = false;
  // The title screen's banner goes with it, for good: a run shows the title once, so its pixels
  // are let go.
  if (rpgw.has("titleBanner")) {
    rpgw["titleBanner"].visible = false;
    rpgw["titleBanner"].picture = base::Picture();
  }
  for (world::Command c : fieldButtons) rpgw.view.offering(c).visible = true;
  rpgw.view.mapw.visible = true;

  if (game.mapNo > 100 && game.mapNo < 200) game.lastTownMap = game.mapNo;
  game.heroAt[game.heroX][game.heroY] = 1;

  setCaption(game);
  maps::drawField(game);
  maps::showStatus(game);
  game.prevX = game.heroX;
  game.prevY = game.heroY;
  // The battle window's name label sname is filled from heroName whenever a battle opens.

  enableArrowPads(rpgw, true);
  rpgw.setFocus("button1");

  // A map in no region plays again whatever slot 1 holds: the opening music.
  std::string music = maps::regionMusic(game.mapNo);
  if (!music.empty()) sound::loadWave(game.sound, game.soundDir + music, 1);
  sound::playWave(game.sound, 1, -1);
  game.musicMap = game.mapNo;
}

}  // namespace shell
