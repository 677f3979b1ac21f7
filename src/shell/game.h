// One running game: its state and the services it talks to.
#pragma once

#include <memory>

#include "base/clock.h"
#include "base/picture_shelf.h"
#include "base/windows.h"
#include "shell/game_state.h"
#include "sound/sound.h"

namespace shell {

class Rpgw;

// The game state is the Game itself, so routines read `game.heroGold` under the game's own names.
class Game : public GameState {
 public:
  Game(base::Windows& windows, base::Clock& clock, base::Random& random, sound::Mixer& mixer);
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
};

}  // namespace shell
