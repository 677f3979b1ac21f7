// The field music follows the region of the map number.
#pragma once

#include <string>

#include "world/game.h"

namespace maps {

// The music file of a map number's region; empty for 100, 200 and 300, which lie in none.
std::string regionMusic(world::I2 mapNo);

// On entering mapNo: when it lies in another region than musicMap, that region's music starts
// from its beginning; a map in no region leaves the music playing.
void changeMusic(world::Game& game);

}  // namespace maps
