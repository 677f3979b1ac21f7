// Where each monster stands in the world: the maps whose monster slots name it, as the world check
// reads them, for the teacher's problem book.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "base/text.h"
#include "services/mastery.h"
#include "world/game_state.h"

namespace maps {

struct MonsterPlace {
  int map = 0;
  base::Text title;
  // Whether the hero meets it walking there; a map whose monsters do not walk poses them only
  // from its monster chests or its master.
  bool walking = false;
};

// Every monster number named by a map of the program directory's MAP1, with those maps in the
// order of their numbers. A map that cannot be read is left out (the world check tells of it).
std::map<int, std::vector<MonsterPlace>> monsterPlaces(const std::filesystem::path& appDir);

// Where to practise each monster's topic: the title of the first map, by number, where it walks
// (the nearest to the start, since the world numbers its regions outward), with the hero's name
// put in. A monster that walks nowhere has no place.
services::PracticePlaces practicePlaces(const world::GameState& game);

}  // namespace maps
