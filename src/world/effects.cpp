#include "world/effects.h"

#include "sound/sound.h"
#include "world/game.h"

namespace world {

void playEffect(Game& game, Effect effect) {
  sound::playEffect(game.sound, game.soundDir, base::Text(effectNumber(effect)));
}

}  // namespace world
