// Field drawing into the map box mapw: tiles copied from the tile sheet, characters laid over
// the ground through their masks, the redraws, the timer's animations and the hero's slide.
#pragma once

#include <chrono>

#include "world/game.h"

namespace maps {

// Reads the tile, character and mask sheets into Picture1, Picture2 and Picture3. A missing
// sheet raises DataError.
void loadFieldSheets(world::Game& game);

// The hero's picture number for heroMode, heroFacing and heroPhase.
int heroPicture(const world::Game& game);
// The picture number of person i in the given phase.
int personPicture(const world::Game& game, int i, int phase);

// Copies the tile of square (x, y) onto that square, on the surface the keep switch selects.
void drawTile(world::Game& game, int x, int y);
// Lays character picture k over pixel (px, py): its mask by AND, then the picture by XOR.
void drawCharacter(world::Game& game, int k, int px, int py);

// The whole field: tiles, hero and people on the screen, the bare tiles in the kept image.
void drawField(world::Game& game);
void drawHero(world::Game& game);
void drawPeople(world::Game& game);
// One step of the once-a-second animations in place.
void animateHero(world::Game& game);
void animatePeople(world::Game& game);
// The hero's picture slides from (prevX, prevY) to (heroX, heroY) in four frames.
void stepSlide(world::Game& game);

// The wait after each frame of a slide, from the calibration count.
std::chrono::microseconds subStepPause(const world::Game& game);
// Shows the frame just drawn and waits the sub-step pause; nothing else runs meanwhile.
void showFrame(world::Game& game);

// The map box's keep switch.
void setKeep(world::Game& game, bool on);

}  // namespace maps
