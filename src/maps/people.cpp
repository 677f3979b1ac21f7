#include "maps/people.h"

#include "maps/drawing.h"
#include "world/person_kinds.h"

namespace maps {

namespace {

void drawTileAt(world::Game& game, int point, int n) {
  drawTile(game, game.map.personPathX[point][n], game.map.personPathY[point][n]);
}

}  // namespace

void stepPerson(world::Game& game) {
  if (game.fieldPaused == -1) return;
  ++game.personTurn;
  if (game.fieldAnimation < 1) return;
  // The count runs on while no map has people; a count that has run past the 16 bits starts over.
  if (game.personTurn > 4 || game.personTurn < 1) game.personTurn = 1;
  const int n = game.personTurn;

  if (!world::moves(world::personRole(game.map.personKind[n]))) return;

  game.personPoint[n] = static_cast<world::I2>(game.personPoint[n] % 8 + 1);
  const int c = game.personPoint[n];
  const int e = c == 1 ? 8 : c - 1;
  const int cx = game.map.personPathX[c][n], cy = game.map.personPathY[c][n];
  const int ex = game.map.personPathX[e][n], ey = game.map.personPathY[e][n];

  // A person never walks onto the hero: it waits for its next turn.
  if (game.heroAt[cx][cy] == 1) {
    game.personPoint[n] = static_cast<world::I2>(e);
    return;
  }

  const int k = personPicture(game, n, game.peoplePhase);
  const int dx = cx - ex, dy = cy - ey;
  if (dx == 0 && dy == 0) return;

  // Each frame repaints the ground of both squares the picture passes over: the square left
  // behind would otherwise keep the person's earlier frames until the slide ends.
  setKeep(game, false);
  for (int i = 1; i <= 4; ++i) {
    drawTileAt(game, e, n);
    drawTileAt(game, c, n);
    drawCharacter(game, k, 32 * (ex - 1) + 8 * i * dx, 32 * (ey - 1) + 8 * i * dy);
    showFrame(game);
  }
  drawTileAt(game, e, n);
  game.personAt[ex][ey] = 0;
  game.personAt[cx][cy] = static_cast<world::I2>(n);
  setKeep(game, true);
}

}  // namespace maps
