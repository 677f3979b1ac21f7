// What the bot has seen of the world: every map it has entered, with its people where they
// stood, and the routes over them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "world/command.h"
#include "world/game.h"

namespace bot {

struct Square {
  int map = 0, x = 0, y = 0;
  auto operator<=>(const Square&) const = default;
};

// What a step from a square leads to: a square of a seen map, or a map not seen yet.
struct StepResult {
  Square to;
  bool unseen = false;  // to.map is a map the bot has not entered; to.x, to.y is where it arrives
};

struct SeenMap {
  world::MapData map;
  world::SquareTable<world::I2> personAt{};
};

// What the hero can pass: the keys, the crests and the crossing items he holds.
struct Passes {
  int keyLevel = 0;
  bool allCrests = false;
  int passLevel = 0;
};

// The routes from one square to every square it can reach.
class Routes {
 public:
  // The maps not seen yet that a step reaches, with the square and the step that leads there.
  std::vector<std::pair<Square, world::Command>> unseenExits;
  // The squares reached, nearest first.
  std::vector<Square> reached;
  // The steps from the start to the square, or -1 when it cannot be reached.
  int distance(const Square& s) const;
  // The commands from the start to the square, or none when it cannot be reached.
  std::optional<std::vector<world::Command>> to(const Square& goal) const;
  // The commands that bump into the person standing on the square.
  std::optional<std::vector<world::Command>> toPerson(const Square& person) const;

 private:
  friend class Atlas;
  // Squares are numbered by the map's place in the atlas: place * squaresPerMap + x * 13 + y.
  static constexpr int squaresPerMap = 21 * 13;
  int index(const Square& s) const;
  std::map<int, int> place_;
  std::vector<int> distance_, from_;
  std::vector<world::Command> by_;
};

class Atlas {
 public:
  // Notes the map the hero is on as it is now.
  void note(const world::Game& game);
  // Notes where the people of the hero's map stand now (they walk about while the page's clock
  // runs).
  void notePeople(const world::Game& game);
  bool seen(int map) const { return maps_.contains(map); }
  const SeenMap& at(int map) const { return maps_.at(map); }
  const std::map<int, SeenMap>& maps() const { return maps_; }

  Routes routesFrom(const Square& start, const Passes& passes) const;
  // The square a step reaches, before what the square does to the hero.
  std::optional<StepResult> step(const Square& from, world::Command c) const;
  // Whether the hero can stand on the square (people are not ground).
  bool walkable(const Square& s, const Passes& passes) const;

 private:
  std::map<int, SeenMap> maps_;
};

}  // namespace bot
