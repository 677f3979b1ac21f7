// The bot's mind on the title screen and the field: the choice of the next goal, the walk to it
// one step at a time, saving and going on, and the ending.
#include "bot/advisor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "events/event_text.h"
#include "maps/tiles.h"
#include "services/save_files.h"
#include "world/field_view.h"
#include "world/hero_name.h"
#include "world/person_kinds.h"
#include "world/rpgw.h"

namespace bot {

namespace {

using world::Command;

// Far more than the world needs at any difficulty: a bot past it walks in circles.
constexpr long stepLimit = 400000;
constexpr const char32_t* botName = U"ボット";

int personKey(int map, int n) {
  return map * 10 + n;
}

Advice click(const std::string& control) {
  Advice a;
  a.kind = Advice::Kind::click;
  a.control = control;
  return a;
}

}  // namespace

Advisor::Advisor(Options options, base::Random& dice, Manner manner)
    : options_(std::move(options)),
      dice_(dice),
      manner_(manner),
      trace_(std::getenv("MIRUKADORA_BOT_TRACE") != nullptr) {}

Square Advisor::here() const {
  return {game_->mapNo, game_->heroX, game_->heroY};
}

Passes Advisor::passes() const {
  const world::Game& g = *game_;
  return {events::keyLevel(g, world::highestDoorKey),
          g.crests[1] != 0 && g.crests[2] != 0 && g.crests[3] != 0, g.passLevel};
}

void Advisor::stuck(const std::string& lookingFor) const {
  std::ostringstream out;
  const world::Game& g = *game_;
  out << "stuck on map " << g.mapNo << " (" << base::toUtf8(world::withHeroName(g, g.map.mapTitle))
      << ") at square (" << g.heroX << ", " << g.heroY << "): " << lookingFor;
  std::string closed = closedToHero();
  if (!closed.empty()) out << "; closed to it:" << closed;
  throw Stuck(out.str());
}

// The chests still locked and the doors still shut on the maps seen, which is where a broken
// world shows itself.
std::string Advisor::closedToHero() const {
  const world::Game& g = *game_;
  const int chestKey = events::keyLevel(g, world::highestChestKey);
  const Passes can = passes();
  std::string closed;
  for (const auto& [number, seen] : atlas_.maps()) {
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 12; ++y) {
        const std::string where = " on map " + std::to_string(number) + " at (" +
                                  std::to_string(x) + ", " + std::to_string(y) + ")";
        if (int c = seen.map.chestAt[x][y]; c > 0 && c <= 100 && g.chestLock[c] > chestKey)
          closed += " a chest locked at level " + std::to_string(g.chestLock[c]) + where + ";";
        const auto& code = seen.map.tileCode[x][y];
        if (maps::tileIs(code, maps::TileClass::door) && !atlas_.walkable({number, x, y}, can)) {
          closed += code.lastDigit >= 5
                        ? " the door of the adventure" + where + ";"
                        : " a door of key " + std::to_string(code.lastDigit) + where + ";";
        }
      }
    }
  }
  if (!closed.empty()) closed.pop_back();
  return closed;
}

// The title screen as a player uses it: the level, the problem count, the slot and, for a new
// adventure, a name; then the confirmation. Each input is read off what the screen shows.
Advice Advisor::onTitle(world::Game& game, bool continuing) {
  game_ = &game;
  auto& title = *game.rpgw;
  const std::string level = options_.level == 3   ? "Option1"
                            : options_.level == 2 ? "Option2"
                                                  : "Option3";
  if (title[level].enabled && !title[level].value) return click(level);
  if (title["HScroll1"].enabled && title["HScroll1"].scrollValue != options_.problems) {
    Advice a;
    a.kind = Advice::Kind::scroll;
    a.control = "HScroll1";
    a.value = options_.problems;
    return a;
  }
  if (game.selectedSlot != options_.slot || !title["ok"].visible) {
    if (continuing == !services::readSlotHero(game, options_.slot)) {
      throw Stuck(continuing ? "slot " + std::to_string(options_.slot) + " holds no adventure"
                             : "slot " + std::to_string(options_.slot) +
                                   " already holds an adventure; choose an empty one");
    }
    Advice a;
    a.kind = Advice::Kind::pick;
    a.control = "List1";
    a.value = options_.slot - 1;
    return a;
  }
  if (!continuing && title["Text1"].text != botName) {
    Advice a;
    a.kind = Advice::Kind::type;
    a.control = "Text1";
    a.text = botName;
    return a;
  }
  return click("ok");
}

void Advisor::endedAfterSaving() {
  intent_ = Intent::none;
  ++summary_.saves;
  notedMap_ = -1;
}

Advice Advisor::command(Command c) {
  if (!game_->rpgw->view.offers(c)) {
    stuck(std::string("the field does not offer the command of ") + world::controlOf(c));
  }
  if (world::isWalk(c)) ++summary_.steps;
  windowSinceStep_ = false;
  Advice a;
  a.kind = Advice::Kind::command;
  a.command = c;
  a.control = world::controlOf(c);
  return a;
}

// The store's row of the most filling food the hero can well afford, or -1.
int Advisor::foodToBuy() const {
  const world::Game& g = *game_;
  int best = -1, heal = 0;
  for (int i = 1; i <= 8; ++i) {
    const int f = g.map.storeFoods[static_cast<std::size_t>(i)];
    if (f < 1 || f >= static_cast<int>(g.foodPrices.size())) continue;
    if (g.heroGold < 3 * g.foodPrices[static_cast<std::size_t>(f)]) continue;
    if (g.foodHeal[static_cast<std::size_t>(f)] > heal) {
      heal = g.foodHeal[static_cast<std::size_t>(f)];
      best = i - 1;
    }
  }
  return best;
}

bool Advisor::wantsFood() const {
  return events::usedSlots(game_->foodBag) < 3;
}

bool Advisor::needsRest() const {
  const world::Game& g = *game_;
  return g.heroHp * 2 < g.levelMaxHp[static_cast<std::size_t>(g.heroLevel)];
}

bool Advisor::hungry() const {
  return needsRest() && events::usedSlots(game_->foodBag) > 0;
}

Advice Advisor::eat() {
  intent_ = Intent::eat;
  intentForOneCommand_ = true;
  ++summary_.meals;
  return command(Command::foodBag);
}

// The cheapest deal in gold that the hero cannot pay yet, or 0 when there is none.
int Advisor::priceOfNextDeal() const {
  const world::Game& g = *game_;
  int cheapest = 0;
  for (const auto& [number, seen] : atlas_.maps()) {
    for (int n = 1; n <= 4; ++n) {
      if (world::personRole(seen.map.personKind[n]) != world::PersonRole::trader) continue;
      auto offer = events::cutOffer(g, world::withHeroName(g, seen.map.personText[1][n]),
                                    "trader " + std::to_string(n));
      if (offer.n1 <= world::goldAbove || offer.n2 > world::goldAbove) continue;
      if (events::bagHolds(g, offer.n2) || events::crestOwned(g, offer.n2)) continue;
      if (g.heroGold > offer.n1) continue;
      if (cheapest == 0 || offer.n1 < cheapest) cheapest = offer.n1;
    }
  }
  return cheapest;
}

void Advisor::notePeople() {
  if (manner_.peopleWalk) atlas_.notePeople(*game_);
}

Advice Advisor::startWalk(std::vector<Command> path, Goal goal, int id, bool bumpsAtEnd) {
  Walk w;
  w.path = std::move(path);
  w.goal = goal;
  w.id = id;
  w.bumpsAtEnd = bumpsAtEnd;
  w.chestKey = events::keyLevel(*game_, world::highestChestKey);
  w.hpBefore = game_->heroHp;
  w.foodBefore = events::usedSlots(game_->foodBag);
  walk_ = std::move(w);
  return onField(*game_);
}

// Follows the path while the steps land where the atlas says; ends when something else happened
// (a battle lost, a door that turned the hero back), so that the bot looks again.
std::optional<Advice> Advisor::goOn() {
  Walk& w = *walk_;
  if (w.next > 0) {
    const bool last = w.next == w.path.size();
    if (!w.expected || w.expected->unseen || (w.bumpsAtEnd && last)) {
      finishWalk(true);
      return std::nullopt;
    }
    if (here() != w.expected->to) {
      finishWalk(false);
      return std::nullopt;
    }
  }
  if (w.next == w.path.size()) {
    finishWalk(true);
    return std::nullopt;
  }
  if (summary_.steps > stepLimit) stuck("the world takes more steps than any game needs");
  const Command c = w.path[w.next++];
  w.expected = atlas_.step(here(), c);
  return command(c);
}

void Advisor::finishWalk(bool arrived) {
  const Walk w = std::move(*walk_);
  walk_.reset();
  world::Game& g = *game_;
  // A person who walked off before the hero reached him has not been spoken to.
  if (manner_.peopleWalk && w.bumpsAtEnd && !windowSinceStep_) arrived = false;
  switch (w.goal) {
    case Goal::endingSpeaker:
      if (arrived) endingSpeakers_.insert(w.id);
      return;
    case Goal::grindSpot:
      if (arrived) {
        grind_->atSpot = true;
      } else {
        if (summary_.steps <= grind_->stepsBefore) stuck(grind_->wanted);
        grind_.reset();
      }
      return;
    default:
      break;
  }
  if (intent_ == Intent::stayAtInn && g.heroHp > w.hpBefore) ++summary_.innNights;
  if (intent_ == Intent::buyFood && events::usedSlots(g.foodBag) > w.foodBefore)
    ++summary_.foodBought;
  intent_ = Intent::none;
  facingMaster_ = false;
  if (!arrived) return;
  if (w.goal == Goal::person) spokenTo_.insert(w.id);
  if (w.goal == Goal::chest) {
    chestsTried_.insert({w.id, w.chestKey});
    examineNext_ = true;
  }
}

// The walk to and fro on the spot, one step a call.
std::optional<Advice> Advisor::grindOn() {
  Grind& gr = *grind_;
  if (gr.backNext) {
    gr.backNext = false;
    return command(Command::walkLeft);
  }
  const auto over = [&]() -> std::optional<Advice> {
    if (summary_.steps <= gr.stepsBefore) stuck(gr.wanted);
    grind_.reset();
    return std::nullopt;
  };
  if (game_->heroGold > gr.price || here() != gr.spot) return over();
  if (summary_.steps > stepLimit) stuck("gold for the next trader");
  if (hungry()) return eat();
  if (needsRest()) return over();  // off to the inn
  gr.backNext = true;
  return command(Command::walkRight);
}

std::optional<Advice> Advisor::startGrind(const std::string& wanted) {
  const int price = priceOfNextDeal();
  if (price == 0) return std::nullopt;
  Routes routes = atlas_.routesFrom(here(), passes());
  std::optional<std::vector<Command>> best;
  Square spot;
  for (const Square& s : routes.reached) {
    const int d = routes.distance(s);
    const SeenMap& seen = atlas_.at(s.map);
    if (seen.map.monstersOn != 1 || seen.map.tileCode[s.x][s.y].lastDigit < 1) continue;
    if (!atlas_.walkable({s.map, s.x + 1, s.y}, passes()) || s.x >= 20) continue;
    if (seen.map.warpAt[s.x][s.y] || seen.map.warpAt[s.x + 1][s.y]) continue;
    if (best && static_cast<int>(best->size()) <= d) continue;
    best = routes.to(s);
    spot = s;
  }
  if (!best) stuck("monsters to earn " + std::to_string(price) + " gold for the next trader");
  grind_ = Grind{price, spot, false, false, summary_.steps, wanted};
  return startWalk(std::move(*best), Goal::grindSpot, 0, false);
}

// Every person of the first village is spoken to, then every line of the ending must have been
// shown by someone.
std::optional<Advice> Advisor::ending() {
  world::Game& g = *game_;
  for (int n = 1; n <= 4; ++n) {
    if (!world::isPerson(g.map.personKind[n]) || endingSpeakers_.contains(n)) continue;
    notePeople();
    Routes routes = atlas_.routesFrom(here(), passes());
    Square person{};
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 12; ++y)
        if (g.personAt[x][y] == n) person = {g.mapNo, x, y};
    auto path = routes.toPerson(person);
    if (!path) stuck("person " + std::to_string(n) + " of the first village, for the ending");
    return startWalk(std::move(*path), Goal::endingSpeaker, n, true);
  }
  for (int j = 1; j <= 2; ++j) {
    for (int r = 1; r <= 4; ++r) {
      const base::Text line = world::withHeroName(g, g.endingLines[j][r]);
      if (line.empty()) continue;
      if (std::find(pagesRead_.begin(), pagesRead_.end(), line) == pagesRead_.end()) {
        stuck("someone to say the ending line \"" + base::toUtf8(line) + "\"");
      }
      ++summary_.endingLinesRead;
    }
  }
  summary_.mapsEntered = mapsEntered();
  return Advice{};
}

Advice Advisor::onField(world::Game& g) {
  game_ = &g;
  if (intent_ == Intent::save) stuck("saving did not end the game");
  if (g.mapNo != notedMap_) {
    atlas_.note(g);
    notedMap_ = g.mapNo;
    mapsEntered_.insert(g.mapNo);
  }
  if (intentForOneCommand_) {
    intent_ = Intent::none;
    intentForOneCommand_ = false;
  }
  if (walk_) {
    if (auto step = goOn()) return *step;
  }
  if (examineNext_) {
    examineNext_ = false;
    return command(Command::examine);
  }
  if (grind_) {
    if (auto step = grindOn()) return *step;
  }
  return plan();
}

// One decision on the field: the nearest chest, person or way not taken yet that is worth it.
Advice Advisor::plan() {
  world::Game& g = *game_;
  if (g.gameCleared == 1) {
    if (g.mapNo != 101) stuck("the first village after the last master");
    if (auto step = ending()) return *step;
    return Advice{};
  }
  if (hungry()) return eat();
  if (manner_.savesOnce && summary_.saves == 0 && g.crests[1] != 0) {
    intent_ = Intent::save;
    return command(Command::quit);
  }

  notePeople();
  const Passes can = passes();
  const Square from = here();
  Routes routes = atlas_.routesFrom(from, can);
  std::optional<std::vector<Command>> best;
  Goal goal = Goal::unseen;
  int chestRow = 0, personId = 0;
  auto consider = [&](std::optional<std::vector<Command>> path, Goal kind, int id) {
    if (!path || (best && best->size() <= path->size())) return;
    best = std::move(path);
    goal = kind;
    (kind == Goal::chest ? chestRow : personId) = id;
  };
  const int chestKey = events::keyLevel(g, world::highestChestKey);
  const bool resting = needsRest();
  for (const auto& [number, seen] : atlas_.maps()) {
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 12; ++y) {
        if (int c = seen.map.chestAt[x][y]; c > 0 && c <= 100) {
          int lock = g.chestLock[c];
          if (lock >= 0 && lock <= chestKey && !chestsTried_.contains({c, chestKey}))
            consider(routes.to({number, x, y}), Goal::chest, c);
        }
        int n = seen.personAt[x][y];
        if (n <= 0) continue;
        const world::PersonRole role = world::personRole(seen.map.personKind[n]);
        bool wanted = !spokenTo_.contains(personKey(number, n));
        if (role == world::PersonRole::innkeeper && resting) {
          wanted = g.heroGold >= base::wholeValue(seen.map.personText[2][n]);
        } else if (role == world::PersonRole::lastMaster) {
          wanted = g.lastMasterBeaten == 0;  // a defeat sends the hero back; he comes again
        } else if (role == world::PersonRole::storeClerk && !wanted && number == g.mapNo &&
                   wantsFood()) {
          wanted = foodToBuy() >= 0;
        } else if (role == world::PersonRole::trader && !wanted) {
          auto offer = events::cutOffer(g, world::withHeroName(g, seen.map.personText[1][n]),
                                        "trader " + std::to_string(n));
          bool has = events::bagHolds(g, offer.n2) || events::crestOwned(g, offer.n2);
          bool pays =
              offer.n1 > world::goldAbove ? g.heroGold > offer.n1 : events::bagHolds(g, offer.n1);
          wanted = !has && pays;
        }
        if (wanted) consider(routes.toPerson({number, x, y}), Goal::person, personKey(number, n));
      }
    }
  }
  for (const auto& [s, c] : routes.unseenExits) {
    auto path = routes.to(s);
    if (path) path->push_back(c);
    consider(std::move(path), Goal::unseen, 0);
  }

  if (!best) {
    std::string wanted = "a chest, a person or a way not taken yet";
    if (g.crests[1] == 0 || g.crests[2] == 0 || g.crests[3] == 0)
      wanted += " (crests found: " +
                std::to_string((g.crests[1] != 0) + (g.crests[2] != 0) + (g.crests[3] != 0)) +
                " of 3; best key: " + std::to_string(can.keyLevel) +
                "; passLevel: " + std::to_string(can.passLevel) + ")";
    if (auto step = startGrind(wanted)) return *step;
    stuck(wanted);
  }

  if (goal == Goal::person) {
    const SeenMap& seen = atlas_.at(personId / 10);
    const world::PersonRole role = world::personRole(seen.map.personKind[personId % 10]);
    if (role == world::PersonRole::innkeeper && resting) intent_ = Intent::stayAtInn;
    if (role == world::PersonRole::storeClerk && wantsFood()) intent_ = Intent::buyFood;
    facingMaster_ = role == world::PersonRole::lastMaster;
  }
  if (trace_) {
    std::fprintf(stderr, "map %d (%d,%d) hp %d gold %d: goal %d id %d in %zu steps\n", g.mapNo,
                 g.heroX, g.heroY, g.heroHp, g.heroGold, static_cast<int>(goal),
                 goal == Goal::chest ? chestRow : personId, best->size());
  }
  return startWalk(std::move(*best), goal, goal == Goal::chest ? chestRow : personId,
                   goal == Goal::person);
}

}  // namespace bot
