// The hero's name in the game's texts: maps, story files and messages write "*" where it goes.
#pragma once

#include "base/text.h"
#include "world/game_state.h"

namespace world {

// The first "*" of the text replaced by the hero's name; further ones stay.
inline base::Text withHeroName(const GameState& game, const base::Text& text) {
  return base::replaceFirst(text, U"*", game.heroName);
}

}  // namespace world
