#include "maps/drawing.h"

#include "base/data_error.h"
#include "base/files.h"
#include "maps/map_file.h"
#include "maps/tiles.h"
#include "world/person_kinds.h"
#include "world/rpgw.h"

namespace maps {

namespace {

// Squares count from 1, so square x begins at pixel 32 * (x - 1): square 20 begins at 608.
constexpr int cell = 32;

base::Picture& mapBox(world::Game& game) {
  return game.rpgw->view.mapw.picture;
}

int kindValue(const world::Game& game, int i) {
  return game.map.personKind[i];
}

// The route point where person i stands now.
int pointX(const world::Game& game, int i) {
  return game.map.personPathX[game.personPoint[i]][i];
}
int pointY(const world::Game& game, int i) {
  return game.map.personPathY[game.personPoint[i]][i];
}

void switchPhase(world::I2& phase) {
  if (phase == 1) {
    phase = 2;
  } else if (phase == 2) {
    phase = 1;
  }
}

void drawAllTiles(world::Game& game) {
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 20; ++x) drawTile(game, x, y);
}

void drawHeroOnItsSquare(world::Game& game, int k) {
  drawCharacter(game, k, cell * (game.heroX - 1), cell * (game.heroY - 1));
}

void drawPeopleOnce(world::Game& game) {
  for (int i = 1; i <= 4; ++i) {
    // A person is never drawn over the hero: it is shown at its next point instead. After the
    // eighth point comes the first, as on the person's walk.
    for (int tries = 0; tries < 8 && game.heroAt[pointX(game, i)][pointY(game, i)] == 1; ++tries) {
      game.personPoint[i] = static_cast<world::I2>(game.personPoint[i] % 8 + 1);
    }
    if (world::isPerson(kindValue(game, i))) {
      drawCharacter(game, personPicture(game, i, game.peoplePhase), cell * (pointX(game, i) - 1),
                    cell * (pointY(game, i) - 1));
    }
  }
}

}  // namespace

void loadFieldSheets(world::Game& game) {
  const auto& view = game.rpgw->view;
  const std::pair<base::Control*, const char*> sheets[] = {{&view.tileSheet, "tiles.ppm"},
                                                           {&view.characterSheet, "chars.ppm"},
                                                           {&view.maskSheet, "masks.ppm"}};
  for (auto [control, file] : sheets) {
    auto found = base::findFile(game.graDir, file);
    control->picture =
        base::loadPicture(found ? *found : std::filesystem::path(game.graDir) / file);
  }
}

// In phases 1 and 2, modes 2 to 4 give pictures 9 to 14 whatever the facing; other modes give two
// per facing, so facing 3 in phase 2 is 8.
int heroPicture(const world::Game& game) {
  int p = game.heroPhase;
  int m = game.heroMode;
  if (m >= 2 && m <= 4) return 2 * m + p + 4;
  return p + 2 * game.heroFacing;
}

// Kind 1 starts at picture 15, and kind 18 in phase 2 gives 12 + 36 + 2 = 50, the last one
// drawCharacter accepts.
int personPicture(const world::Game& game, int i, int phase) {
  return 12 + 2 * kindValue(game, i) + phase;
}

void drawTile(world::Game& game, int x, int y) {
  int c = game.map.tileCode[x][y].cell;
  if (c < 0 || c > highestTileCode) {
    throw base::DataError("MAP1/" + mapFileName(game.mapNo), 0,
                          "square (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") has tile code " + std::to_string(c) +
                              ", which has no picture (codes are 0 to " +
                              std::to_string(highestTileCode) + ")");
  }
  mapBox(game).blit(cell * (x - 1), cell * (y - 1), cell, cell, game.rpgw->view.tileSheet.picture,
                    cell * game.tileSheetX[c], cell * game.tileSheetY[c], base::RasterOp::copy);
}

void drawCharacter(world::Game& game, int k, int px, int py) {
  if (k < 0 || k > 50) {
    throw base::DataError("MAP1/" + mapFileName(game.mapNo), 0,
                          "character picture " + std::to_string(k) +
                              " does not exist (pictures are 0 to 50; person kinds up to 18)");
  }
  int sx = cell * game.spriteSheetX[k], sy = cell * game.spriteSheetY[k];
  auto& box = mapBox(game);
  // The mask goes first: AND keeps the field where the mask is white and clears it where black,
  // and XOR then sets the figure into the cleared part.
  box.blit(px, py, cell, cell, game.rpgw->view.maskSheet.picture, sx, sy, base::RasterOp::andOp);
  box.blit(px, py, cell, cell, game.rpgw->view.characterSheet.picture, sx, sy,
           base::RasterOp::xorOp);
}

void setKeep(world::Game& game, bool on) {
  mapBox(game).setKeep(on);
}

void drawField(world::Game& game) {
  auto& timer = game.rpgw->view.timer;
  timer.enabled = false;
  setKeep(game, false);
  drawAllTiles(game);
  drawHero(game);
  drawPeople(game);
  // The hero and people were also drawn into the kept picture; the tiles now cover them there,
  // while the screen still shows them.
  setKeep(game, true);
  drawAllTiles(game);
  timer.enabled = true;
}

void drawHero(world::Game& game) {
  int k = heroPicture(game);
  // k was taken before the switch, so both draws show the same picture and the next call shows the
  // other one.
  switchPhase(game.heroPhase);
  setKeep(game, false);
  drawHeroOnItsSquare(game, k);
  setKeep(game, true);
  drawHeroOnItsSquare(game, k);
  // The old mark goes first: when both squares are the same, the reverse order would leave the
  // hero unmarked.
  game.heroAt[game.prevX][game.prevY] = 0;
  game.heroAt[game.heroX][game.heroY] = 1;
}

void drawPeople(world::Game& game) {
  if (game.fieldAnimation <= 0) return;
  setKeep(game, false);
  game.peoplePhase = 1;
  drawPeopleOnce(game);
  setKeep(game, true);
  game.peoplePhase = 1;
  drawPeopleOnce(game);
}

void animateHero(world::Game& game) {
  if (game.fieldAnimation <= 0) return;
  int k = heroPicture(game);
  if (game.heroPhase != 1 && game.heroPhase != 2) return;
  switchPhase(game.heroPhase);
  setKeep(game, false);
  // The tile wipes out the last picture, which would otherwise show around the new one.
  drawTile(game, game.heroX, game.heroY);
  drawHeroOnItsSquare(game, k);
  setKeep(game, true);
}

void animatePeople(world::Game& game) {
  if (game.fieldAnimation <= 0) return;
  setKeep(game, false);
  game.peoplePhase = game.peoplePhase > 1 ? 1 : static_cast<world::I2>(game.peoplePhase + 1);
  for (int i = 1; i <= 4; ++i) {
    if (!world::moves(world::personRole(kindValue(game, i)))) continue;
    int x = pointX(game, i), y = pointY(game, i);
    drawTile(game, x, y);
    drawCharacter(game, personPicture(game, i, game.peoplePhase), cell * (x - 1), cell * (y - 1));
  }
  setKeep(game, true);
}

// heroX and heroY must already be the new square, and prevX and prevY the old one. Four frames of
// 8 pixels cover the 32 between them; a facing outside 0 to 3 plays them on the spot.
void stepSlide(world::Game& game) {
  int dx = 0, dy = 0;
  switch (game.heroFacing) {
    case 0:
      dy = 1;
      break;
    case 1:
      dx = -1;
      break;
    case 2:
      dx = 1;
      break;
    case 3:
      dy = -1;
      break;
    default:
      break;
  }
  // The slide shows phase 1 throughout and leaves phase 2 for the next drawing.
  game.heroPhase = 1;
  int k = heroPicture(game);
  game.heroPhase = 2;
  setKeep(game, false);
  for (int i = 1; i <= 4; ++i) {
    drawTile(game, game.heroX, game.heroY);
    drawCharacter(game, k, cell * (game.prevX - 1) + 8 * i * dx,
                  cell * (game.prevY - 1) + 8 * i * dy);
    showFrame(game);
  }
  // After the fourth frame the hero is clear of the old square, so its tile can be restored whole.
  drawTile(game, game.prevX, game.prevY);
  setKeep(game, true);
}

std::chrono::microseconds subStepPause(const world::Game& game) {
  // The pause counts loopsPerSecond / 3 iterations of a loop that, unlike the calibration loop,
  // reads no clock. Such an iteration runs about eight times faster than a calibration one, which
  // lasted 1 s / loopsPerSecond; so a sub-step lasts loopsPerSecond / 3 * 1 s / (8 *
  // loopsPerSecond), about 42 ms on any machine, and a whole step with its four frames a sixth of
  // a second. An uncalibrated count of 0 does not wait at all, as the counting loop would not.
  if (game.loopsPerSecond <= 0) return std::chrono::microseconds(0);
  constexpr double countsFasterThanCalibration = 8.0;
  // The calibrated count cancels out: 3000 gives 1000 counts of 1/24000 s, which is 41666
  // microseconds after truncation.
  double counts = game.loopsPerSecond / 3.0;
  double secondsPerCount = 1.0 / (countsFasterThanCalibration * game.loopsPerSecond);
  return std::chrono::microseconds(static_cast<long long>(counts * secondsPerCount * 1e6));
}

void showFrame(world::Game& game) {
  game.windows.present(*game.rpgw);
  game.windows.pause(subStepPause(game));
}

}  // namespace maps
