#include "bot/atlas.h"

#include <algorithm>

#include "maps/tiles.h"

namespace bot {

namespace {

constexpr world::Command walks[] = {world::Command::walkLeft, world::Command::walkRight,
                                    world::Command::walkUp, world::Command::walkDown};

}  // namespace

void Atlas::note(const world::Game& game) {
  // A later note of the same map replaces the earlier one, so the atlas is as old as the last
  // visit noted.
  SeenMap& seen = maps_[game.mapNo];
  seen.map = game.map;
  seen.personAt = game.personAt;
}

void Atlas::notePeople(const world::Game& game) {
  maps_[game.mapNo].personAt = game.personAt;
}

std::optional<StepResult> Atlas::step(const Square& from, world::Command c) const {
  const SeenMap& here = maps_.at(from.map);
  const world::MapData& m = here.map;
  int x = from.x, y = from.y;
  switch (c) {
    case world::Command::walkLeft:
      --x;
      break;
    case world::Command::walkRight:
      ++x;
      break;
    case world::Command::walkUp:
      --y;
      break;
    default:
      ++y;
      break;
  }
  // Stays -1 while the step remains on the map; 0 is an edge with no neighbour, and a positive
  // value is the neighbour's map number.
  int next = -1;
  // Leaving by one edge enters at the opposite one: a step left from (1, 5) gives x 0 and so
  // arrives at (20, 5).
  if (x < 1) {
    next = m.neighbourLeft;
    x = 20;
  } else if (x > 20) {
    next = m.neighbourRight;
    x = 1;
  } else if (y < 1) {
    next = m.neighbourUp;
    y = 12;
  } else if (y > 12) {
    next = m.neighbourDown;
    y = 1;
  }
  if (next == 0) return std::nullopt;
  if (next > 0) {
    // A map with an edge exit sends the hero to that one square, whichever edge he leaves by.
    if (m.edgeExitX != 0) {
      x = m.edgeExitX;
      y = m.edgeExitY;
    }
    return StepResult{{next, x, y}, !seen(next)};
  }
  if (int w = m.warpAt[x][y];
      w != 0 && maps::tileIs(m.tileCode[x][y], maps::TileClass::warpGround)) {
    int to = m.warpMap[w];
    return StepResult{{to, m.warpX[w], m.warpY[w]}, !seen(to)};
  }
  return StepResult{{from.map, x, y}, false};
}

bool Atlas::walkable(const Square& s, const Passes& passes) const {
  const SeenMap& here = maps_.at(s.map);
  if (here.personAt[s.x][s.y] > 0) return false;
  const world::TileCode& code = here.map.tileCode[s.x][s.y];
  maps::TileClass c = maps::tileClass(code);
  if (maps::tileIs(code, maps::TileClass::wall)) return false;
  if (c == maps::TileClass::door) {
    // With key level 2, doors of digit 2 or less open and digit 3 stays shut. Digit 4 opens to no
    // key, and 5 or more asks for all the crests.
    int d = code.lastDigit;
    if (d >= 5) return passes.allCrests;
    return d < 4 && passes.keyLevel >= d;
  }
  return passes.passLevel >= maps::neededPassLevel(c);
}

int Routes::index(const Square& s) const {
  auto found = place_.find(s.map);
  if (found == place_.end() || s.x < 1 || s.x > 20 || s.y < 1 || s.y > 12) return -1;
  // With place 1, the square (2, 3) gets 273 + 26 + 3 = 302. The factor 13 leaves room for y up to
  // 12.
  return found->second * squaresPerMap + s.x * 13 + s.y;
}

int Routes::distance(const Square& s) const {
  int i = index(s);
  return i < 0 ? -1 : distance_[static_cast<std::size_t>(i)];
}

Routes Atlas::routesFrom(const Square& start, const Passes& passes) const {
  Routes routes;
  int place = 0;
  for (const auto& [number, seen] : maps_) routes.place_[number] = place++;
  const std::size_t size = static_cast<std::size_t>(place * Routes::squaresPerMap);
  routes.distance_.assign(size, -1);
  routes.from_.assign(size, -1);
  routes.by_.assign(size, world::Command::walkDown);
  auto at = [&](const Square& s) { return static_cast<std::size_t>(routes.index(s)); };
  routes.distance_[at(start)] = 0;
  routes.reached.push_back(start);
  // The list of reached squares is also the queue. It grows inside the loop, so it is walked by
  // index and s is a copy, not a reference.
  for (std::size_t next = 0; next < routes.reached.size(); ++next) {
    const Square s = routes.reached[next];
    for (world::Command c : walks) {
      auto result = step(s, c);
      if (!result) continue;
      if (result->unseen) {
        routes.unseenExits.push_back({s, c});
        continue;
      }
      // A warp's landing square is not stepped on, so it need not be ground.
      const Square& to = result->to;
      bool byWarp = to.map != s.map;
      if (!byWarp && !walkable(to, passes)) continue;
      // Each step costs one, so the first arrival is a shortest one and later ways to the same
      // square are dropped.
      if (routes.distance_[at(to)] >= 0) continue;
      routes.distance_[at(to)] = routes.distance_[at(s)] + 1;
      routes.from_[at(to)] = routes.index(s);
      routes.by_[at(to)] = c;
      routes.reached.push_back(to);
    }
  }
  return routes;
}

std::optional<std::vector<world::Command>> Routes::to(const Square& goal) const {
  int i = index(goal);
  if (i < 0 || distance_[static_cast<std::size_t>(i)] < 0) return std::nullopt;
  std::vector<world::Command> path;
  // The start has no link back, which ends the loop; asking for the start itself therefore gives
  // an empty path, not none.
  for (; from_[static_cast<std::size_t>(i)] >= 0; i = from_[static_cast<std::size_t>(i)])
    path.push_back(by_[static_cast<std::size_t>(i)]);
  std::reverse(path.begin(), path.end());
  return path;
}
std::optional<std::vector<world::Command>> Routes::toPerson(const Square& person) const {
  std::optional<std::vector<world::Command>> best;
  struct Side {
    int dx, dy;
    world::Command c;
  } sides[] = {{1, 0, world::Command::walkLeft},
               {-1, 0, world::Command::walkRight},
               {0, 1, world::Command::walkUp},
               {0, -1, world::Command::walkDown}};
  // Tries the four squares beside the person: from the one on the right the last command is
  // walkLeft. On equal length the earlier side stays.
  for (const Side& side : sides) {
    Square from{person.map, person.x + side.dx, person.y + side.dy};
    auto path = to(from);
    if (!path) continue;
    path->push_back(side.c);
    if (!best || path->size() < best->size()) best = std::move(path);
  }
  return best;
}

}  // namespace bot
