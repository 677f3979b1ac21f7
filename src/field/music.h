// The field music follows the region of the map number.
#pragma once

#include <string>

#include "shell/game.h"

namespace field {

// The music file of a map number's region; empty for 100, 200 and 300, which lie in none.
std::string regionMusic(const base::Text& mapNo);

// On entering mapNo: when it lies in another region than musicMap, that region's music starts
// from its beginning; a map in no region leaves the music playing.
void changeMusic(shell::Game& game);

}  // namespace field
