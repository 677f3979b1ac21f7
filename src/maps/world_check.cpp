#include "maps/world_check.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "base/data_error.h"
#include "base/records.h"
#include "maps/map_file.h"
#include "maps/tiles.h"
#include "world/person_kinds.h"

namespace maps {

namespace {

namespace fs = std::filesystem;
using world::MapData;
using Square = std::pair<int, int>;

std::string at(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A map that loaded without error. routePoints joins the route squares of all its people, so an
// arrival square can be tested with one lookup whoever walks there.
struct LoadedMap {
  std::string file;
  MapData data;
  std::set<Square> routePoints;
};

constexpr int mastersMonster = 34;
constexpr int firstVillage = 101;

class WorldCheck {
 public:
  explicit WorldCheck(const fs::path& appDir) : appDir_(appDir) {}

  // The order matters: checkMap needs the pictures and chest kinds, and its edge and warp checks
  // need every map in maps_, not just the ones before it.
  std::vector<std::string> run() {
    readPictures();
    readChests();
    loadMaps();
    for (auto& [n, map] : maps_) checkMap(n, map);
    checkStart();
    checkEndingSpeakers();
    return problems_;
  }

 private:
  // For problems found here; a caught DataError is appended directly, since its text already
  // carries the file.
  void problem(const std::string& file, const std::string& text) {
    problems_.push_back(file + ": " + text);
  }

  // If reading breaks off, the codes read so far stay, so squares with later codes are reported as
  // having no picture as well.
  void readPictures() {
    try {
      auto mapban = base::RecordReader::open(appDir_ / "GRA1", "mapban.dat");
      while (!mapban.atEnd()) pictured_.insert(mapban.readI2());
    } catch (const base::DataError& e) {
      problems_.push_back(e.what());
    }
  }

  void loadMaps() {
    fs::path dir = appDir_ / "MAP1";
    if (!fs::is_directory(dir)) {
      problem("MAP1", "the map folder is missing");
      return;
    }
    static const std::regex name("MAP([0-9]+)\\.DAT", std::regex::icase);
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::smatch m;
      std::string file = entry.path().filename().string();
      if (!std::regex_match(file, m, name)) continue;
      int n = std::stoi(m[1].str());
      LoadedMap map;
      map.file = "MAP1/" + file;
      try {
        map.data = loadMap(dir.string() + "/", static_cast<world::I2>(n));
      } catch (const base::DataError& e) {
        problems_.push_back(e.what());
        continue;
      }
      for (int i = 1; i <= 4; ++i) {
        if (!world::isPerson(map.data.personKind[i])) continue;
        for (int p = 1; p <= 8; ++p)
          map.routePoints.insert({map.data.personPathX[p][i], map.data.personPathY[p][i]});
      }
      maps_.emplace(n, std::move(map));
    }
    if (maps_.empty() && problems_.empty()) problem("MAP1", "holds no map files");
  }

  static bool onMap(int x, int y) { return x >= 1 && x <= 20 && y >= 1 && y <= 12; }

  // Ordinary ground with nothing on it: where people walk and a defeated hero wakes.
  static bool freeGround(const MapData& s, int x, int y) {
    // The loader lets a route point have column or row 0, which lies off the map; such a point is
    // refused here before its tile is looked at.
    if (!onMap(x, y)) return false;
    TileClass c = tileClass(s.tileCode[x][y]);
    bool ground = c == TileClass::ground || (c == TileClass::warpGround && s.warpAt[x][y] == 0);
    return ground && s.warpAt[x][y] == 0 && s.chestAt[x][y] == 0;
  }

  // Why the hero cannot be put on (x, y) of map n, arriving with the given passLevel; empty when
  // it can.
  std::string cannotStand(int n, int x, int y, int passLevel) {
    // The tests run from the map inwards and the first reason found is the one returned. The onMap
    // test has to precede the table lookups, because the start square comes from the save with no
    // range check.
    auto found = maps_.find(n);
    if (found == maps_.end()) return "map " + std::to_string(n) + ", which does not exist";
    const LoadedMap& map = found->second;
    std::string where = "map " + std::to_string(n) + " " + at(x, y);
    if (!onMap(x, y)) return where + ", which lies off the map";
    const MapData& s = map.data;
    TileClass c = tileClass(s.tileCode[x][y]);
    if (c == TileClass::wall) return where + ", a wall";
    if (c == TileClass::door) return where + ", a door";
    // With passLevel 0, as for warps and the start, all rough ground is refused. With 2, marsh
    // (needs 2) passes and mountains (needs 3) do not.
    if (neededPassLevel(c) > passLevel)
      return where + ", rough ground the hero may not have crossed to";
    if (s.warpAt[x][y] != 0) return where + ", the start of a warp";
    // Any point of a route counts, not just the first, since the person may have walked on by the
    // time the hero arrives.
    if (map.routePoints.count({x, y})) return where + ", on a person's route";
    return "";
  }

  void checkMap(int n, LoadedMap& map) {
    const MapData& s = map.data;
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 20; ++x) {
        int c = s.tileCode[x][y].cell;
        if (!pictured_.count(c)) {
          problem(map.file, "square " + at(x, y) + " has tile code " + std::to_string(c) +
                                ", which has no picture");
        }
      }
    }
    checkPeople(map);
    checkTalk(map);
    checkChests(map);
    checkMastersMonster(map);
    checkEdges(map);
    checkWarps(map);
    // Covers maps 101 to 199. freeGround knows nothing of people, so the routes are tested
    // separately.
    if (n > 100 && n < 200 && (!freeGround(s, 19, 6) || map.routePoints.count({19, 6}))) {
      problem(map.file, "square (19, 6), where a defeated hero wakes, is not free ground");
    }
  }

  void checkPeople(const LoadedMap& map) {
    const MapData& s = map.data;
    std::map<Square, int> walker;
    for (int i = 1; i <= 4; ++i) {
      if (!world::isPerson(s.personKind[i])) continue;
      std::string who = "person " + std::to_string(i);
      for (int p = 1; p <= 8; ++p) {
        int x = s.personPathX[p][i], y = s.personPathY[p][i];
        if (!freeGround(s, x, y)) {
          problem(map.file, who + "'s route point " + std::to_string(p) + " " + at(x, y) +
                                " is not free ground");
        }
        auto [it, fresh] = walker.emplace(Square{x, y}, i);
        if (!fresh && it->second != i) {
          problem(map.file, who + "'s route crosses person " + std::to_string(it->second) +
                                "'s at " + at(x, y));
        }
      }
    }
  }

  // The new world's chest table: at most 100 rows.
  void readChests() {
    try {
      auto takara = base::RecordReader::open(appDir_ / "DATA1", "TAKARA0.DAT");
      while (!takara.atEnd()) {
        int kind = takara.readI2();
        takara.readI2();
        takara.readI2();
        // Stored only after all three numbers of the row were read, so a row cut short is not
        // counted. Row c of the table ends up at index c - 1.
        chestKinds_.push_back(kind);
      }
    } catch (const base::DataError& e) {
      problems_.push_back(e.what());
    }
    if (chestKinds_.size() > 100) problem("DATA1/TAKARA0.DAT", "holds more than 100 chests");
  }

  void checkChests(const LoadedMap& map) {
    const MapData& s = map.data;
    bool allSlots = true;
    for (int m = 1; m <= 4; ++m) allSlots = allSlots && s.mapMonsters[m] > 0;
    // Counting from 1 skips column 0 and row 0, where the loader puts chest records that have no
    // square.
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 20; ++x) {
        int c = s.chestAt[x][y];
        if (c == 0) continue;
        std::string chest = "chest " + std::to_string(c) + " at " + at(x, y);
        // This must come before the lookup below: with four rows, chest 4 reads index 3, while
        // chest 5 would read past the end.
        if (c > static_cast<int>(chestKinds_.size())) {
          problem(map.file, chest + " has no row in DATA1/TAKARA0.DAT");
        } else if (chestKinds_[static_cast<std::size_t>(c - 1)] == 9 && !allSlots) {
          problem(map.file, chest + " is a monster chest on a map without four monsters");
        }
        TileClass k = tileClass(s.tileCode[x][y]);
        if (k != TileClass::ground && k != TileClass::warpGround)
          problem(map.file, chest + " stands where the hero cannot");
      }
    }
  }

  // The last master's own monster poses his five last problems and no other: no map may bring it
  // by walking or spring it from a chest.
  void checkMastersMonster(const LoadedMap& map) {
    const MapData& s = map.data;
    bool named = false;
    for (int m = 1; m <= 4; ++m) named = named || s.mapMonsters[m] == mastersMonster;
    if (!named) return;
    bool monsterChest = false;
    // Rows beyond the table are skipped here, as checkChests reports them.
    for (int y = 1; y <= 12; ++y)
      for (int x = 1; x <= 20; ++x)
        if (int c = s.chestAt[x][y]; c > 0 && c <= static_cast<int>(chestKinds_.size()))
          monsterChest = monsterChest || chestKinds_[static_cast<std::size_t>(c - 1)] == 9;
    if (s.monstersOn == 1 || monsterChest) {
      problem(map.file, "monster " + std::to_string(mastersMonster) +
                            ", the last master's own, can be met here " +
                            (s.monstersOn == 1 ? "by walking" : "in a monster chest"));
    }
  }

  // After the last master the people of the first village say the ending, row r of MESSAGE.DAT
  // by person r; a sign keeps its own text, so it cannot say a row.
  void checkEndingSpeakers() {
    auto village = maps_.find(firstVillage);
    if (village == maps_.end()) return;
    int rows = 0;
    try {
      auto ending = base::RecordReader::open(appDir_ / "DATA1", "MESSAGE.DAT");
      while (!ending.atEnd()) {
        ending.readText();
        ending.readText();
        ++rows;
      }
    } catch (const base::DataError& e) {
      problems_.push_back(e.what());
      return;
    }
    const MapData& s = village->second.data;
    for (int r = 1; r <= rows && r <= 4; ++r) {
      const std::string row = "row " + std::to_string(r) + " of DATA1/MESSAGE.DAT";
      const world::PersonRole role = world::personRole(s.personKind[r]);
      if (role == world::PersonRole::nobody) {
        problem(village->second.file, "has no person " + std::to_string(r) + " to say " + row);
      } else if (role == world::PersonRole::sign) {
        problem(village->second.file, "person " + std::to_string(r) +
                                          " is a sign, which keeps its own text: " + row +
                                          " is never said");
      }
    }
  }

  // The talk mark-up and the traders' offers need their "/" and "+" where they are read.
  void checkTalk(const LoadedMap& map) {
    const MapData& s = map.data;
    for (int i = 1; i <= 4; ++i) {
      const world::PersonRole role = world::personRole(s.personKind[i]);
      if (!world::talks(role) && role != world::PersonRole::trader) continue;
      const base::Text& t1 = s.personText[1][i];
      const base::Text& t2 = s.personText[2][i];
      std::string who = "person " + std::to_string(i);
      auto slashes = std::count(t1.begin(), t1.end(), U'/');
      bool plus1 = t1.find(U'+') != base::Text::npos, plus2 = t2.find(U'+') != base::Text::npos;
      if (role == world::PersonRole::trader) {
        if (slashes < 2 || !plus1 || !plus2)
          problem(map.file, who + ", a trader, needs \"N1/N2/A1+A2\" and \"B1+B2\"");
      } else if (!t1.empty() && t1[0] == U'?') {
        if (!plus2) problem(map.file, who + "'s question needs \"yes+no\" as its text 2");
      } else if (!t1.empty() && t1[0] == U'/') {
        if (slashes < 3 || !plus1 || !plus2)
          problem(map.file, who + " needs \"/N1/N2/A1+A2\" and \"B1+B2\"");
      }
    }
  }

  void checkEdges(const LoadedMap& map) {
    const MapData& s = map.data;
    struct Side {
      const char* name;
      int neighbour;
    };
    // The order is fixed: the loop below tells the sides apart by index, 0 and 1 running down the
    // 12 rows, 2 and 3 along the 20 columns.
    const Side sides[] = {{"left", s.neighbourLeft},
                          {"right", s.neighbourRight},
                          {"top", s.neighbourUp},
                          {"bottom", s.neighbourDown}};
    for (int side = 0; side < 4; ++side) {
      for (int along = 1; along <= (side < 2 ? 12 : 20); ++along) {
        int x = side == 0 ? 1 : side == 1 ? 20 : along;
        int y = side == 0 || side == 1 ? along : side == 2 ? 1 : 12;
        TileClass c = tileClass(s.tileCode[x][y]);
        // The hero cannot stand on a wall, so a side with no neighbour passes only if it is walled
        // along its whole length.
        if (c == TileClass::wall) continue;
        // The hero comes in at the opposite side in the same row or column: leaving right from
        // (20, 7) arrives at (1, 7). Corners are tested once for each of their two sides.
        int ax = side == 0 ? 20 : side == 1 ? 1 : x;
        int ay = side == 2 ? 12 : side == 3 ? 1 : y;
        // An edge exit replaces the arrival square for all four sides, though each side still
        // leads to its own neighbour.
        if (s.edgeExitX != 0) {
          ax = s.edgeExitX;
          ay = s.edgeExitY;
        }
        // Whoever stands on the square left behind must have had the passLevel it needs, so that
        // much is granted on arrival: from marsh the hero may arrive on marsh, but not on
        // mountains.
        std::string why = cannotStand(sides[side].neighbour, ax, ay, neededPassLevel(c));
        if (!why.empty()) {
          problem(map.file, std::string("walking off the ") + sides[side].name + " edge at " +
                                at(x, y) + " leads to " + why);
        }
      }
    }
  }

  void checkWarps(const LoadedMap& map) {
    const MapData& s = map.data;
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 20; ++x) {
        int k = s.warpAt[x][y];
        if (k == 0) continue;
        std::string warp = "warp " + std::to_string(k) + " at " + at(x, y);
        if (tileClass(s.tileCode[x][y]) != TileClass::warpGround) {
          problem(map.file, warp + " stands on tile code " + std::to_string(s.tileCode[x][y].cell) +
                                ", which is not warp ground");
        }
        // An arrival column of 0 keeps the hero's square.
        int ax = s.warpX[k] != 0 ? s.warpX[k] : x;
        // The row also depends on warpX: column 0 with row 5 keeps both the hero's column and row,
        // and the 5 is ignored.
        int ay = s.warpX[k] != 0 ? s.warpY[k] : y;
        std::string why = cannotStand(s.warpMap[k], ax, ay, 0);
        if (!why.empty()) problem(map.file, warp + " leads to " + why);
      }
    }
  }

  // The new adventure begins where the template slot puts the hero.
  void checkStart() {
    try {
      auto save = base::RecordReader::open(appDir_ / "DATA1", "SAVE0.DAT");
      // Skips the seven fields before the map number; the column and the row follow it in that
      // order.
      for (int f = 0; f < 7; ++f) save.readText();
      int n = base::wholeValue(save.readText());
      int x = save.readI4(), y = save.readI4();
      std::string why = cannotStand(n, x, y, 0);
      if (!why.empty()) problem("DATA1/SAVE0.DAT", "the new adventure starts on " + why);
    } catch (const base::DataError& e) {
      problems_.push_back(e.what());
    }
  }

  fs::path appDir_;
  std::set<int> pictured_;
  // Kinds by table row, row 1 at index 0; kind 9 is the monster chest.
  std::vector<int> chestKinds_;
  std::map<int, LoadedMap> maps_;
  std::vector<std::string> problems_;
};

}  // namespace

// Each call builds a new WorldCheck, so no problems carry over from an earlier one. An empty
// result means that no check had anything to report.
std::vector<std::string> checkWorld(const std::filesystem::path& appDir) {
  return WorldCheck(appDir).run();
}

}  // namespace maps
