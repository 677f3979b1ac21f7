// The readable map sources in maps/: a picture of the map in characters, a legend of tile codes,
// and the neighbours, warps, chests, store goods, monsters and people beside it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"

namespace mapc {

using base::Text;

// Characters of the map picture and the tile codes they stand for.
using Legend = std::map<char, Text>;

struct Point {
  int x = 0, y = 0;
};

struct Person {
  Text kind;
  Text text1, text2;
  std::array<int, 8> foods{};  // the store's goods
  std::array<Point, 8> route{};
  int line = 0;
};

struct Warp {
  Point at, arrival;
  int map = 0;
};

struct Chest {
  Point at;
  int row = 0;
};

struct MapSource {
  int number = -1;
  Text title;
  int right = 0, left = 0, up = 0, down = 0;
  Point edgeExit;
  int monstersOn = 0;
  std::array<Text, 4> monsters;
  std::array<std::array<Text, 20>, 12> tiles;  // [row][column]
  std::vector<Warp> warps;
  std::vector<Chest> chests;
  std::optional<Person> first;  // the map file's first person entry
  std::optional<Person> store;  // its second, the store entry
  std::vector<Person> others;   // the entries after the store
};

// Reads the legend lines ("tile X CODE name") of the shared legend file. Errors raise DataError.
Legend parseLegend(const std::string& utf8, const std::string& fileName);

// Reads one map source; its own tile lines add to or replace the shared legend's.
MapSource parseMapSource(const std::string& utf8, const std::string& fileName, Legend legend);

// The map file MAP<n>.DAT as the game reads it: CP932 with CR LF line ends.
std::string mapFileBytes(const MapSource& map);

}  // namespace mapc
