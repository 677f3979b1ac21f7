/*
 * Resets the map state, loads the map and settles the hero's square before the field is drawn from
 * them.
 */
#include "maps/change_map.h"

#include "maps/drawing.h"
#include "maps/map_file.h"
#include "maps/music.h"
#include "maps/status_lines.h"
#include "world/master_tables.h"
#include "world/rpgw.h"

namespace maps {

void changeMap(world::Game& game) {
  world::resetMapState(game);
  placeMap(game, loadMap(game.mapDir, game.mapNo));
  world::setCaption(game);
  if (game.mapNo > 100 && game.mapNo < 200) game.lastTownMap = game.mapNo;
  // An arriveX of 0 leaves heroX and heroY as they are, whatever arriveY holds.
  if (game.arriveX != 0) {
    game.heroX = game.arriveX;
    game.heroY = game.arriveY;
  }
  game.arriveX = 0;
  game.arriveY = 0;
  game.heroAt[game.heroX][game.heroY] = 1;
  drawField(game);
  showStatus(game);
  changeMusic(game);
  game.musicMap = game.mapNo;
}

}  // namespace maps
