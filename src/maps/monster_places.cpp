#include "maps/monster_places.h"

#include <regex>

#include "base/data_error.h"
#include "maps/map_file.h"
#include "world/hero_name.h"

namespace maps {

std::map<int, std::vector<MonsterPlace>> monsterPlaces(const std::filesystem::path& appDir) {
  namespace fs = std::filesystem;
  const fs::path dir = appDir / "MAP1";
  static const std::regex name("MAP([0-9]+)\\.DAT", std::regex::icase);
  std::map<int, world::MapData> maps;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name) || m[1].length() > 4) continue;
    const int n = std::stoi(m[1].str());
    try {
      maps.emplace(n, loadMap(dir.string() + "/", static_cast<world::I2>(n)));
    } catch (const base::DataError&) {
    }
  }
  std::map<int, std::vector<MonsterPlace>> places;
  for (const auto& [n, map] : maps) {
    for (int slot = 1; slot <= 4; ++slot) {
      const int monster = map.mapMonsters[slot];
      if (monster <= 0) continue;
      auto& list = places[monster];
      if (!list.empty() && list.back().map == n) continue;
      list.push_back({n, map.mapTitle, map.monstersOn == 1});
    }
  }
  return places;
}

services::PracticePlaces practicePlaces(const world::GameState& game) {
  services::PracticePlaces places;
  for (const auto& [monster, where] : monsterPlaces(game.appDir)) {
    for (const MonsterPlace& place : where) {
      if (!place.walking) continue;
      base::Text title = world::withHeroName(game, place.title);
      while (!title.empty() && (title.back() == U' ' || title.back() == U'　')) title.pop_back();
      places[monster] = title;
      break;
    }
  }
  return places;
}

}  // namespace maps
