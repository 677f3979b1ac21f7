// One running game: its state and the services it talks to.
#pragma once

#include <memory>

#include "base/clock.h"
#include "base/picture_shelf.h"
#include "base/windows.h"
#include "formula/formula_state.h"
#include "sound/sound.h"
#include "world/game_state.h"
#include "world/rpgw.h"

namespace world {

// The game state is the Game itself, so routines read `game.heroGold` under the game's own names.
// A Game is made whole by the floor above the field, which gives it the main window whose events
// it answers (shell::Session); every room below only uses the window's controls.
class Game : public GameState {
 public:
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  base::Windows& windows;
  base::Clock& clock;
  base::Random& random;
  // The music and the effects, played through the mixer the game was given.
  sound::SoundLayer sound;

  // The main window, which is first the title screen and then the field.
  std::unique_ptr<Rpgw> rpgw;
  // The battle's monster and glyph strips, read at the first battle.
  base::PictureShelf pictures;
  // The formula routine's working state, kept from one key to the next.
  formula::FormulaState formulaState;

 protected:
  Game(base::Windows& windows, base::Clock& clock, base::Random& random, sound::Mixer& mixer);
};

}  // namespace world
