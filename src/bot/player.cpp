// The bot on the field: the title screen, the choice of the next goal, the walk to it, saving and
// going on, and the ending.
#include "bot/player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "events/event_text.h"
#include "field/commands.h"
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

const char* commandName(Command c) {
  return world::controlOf(c);
}

}  // namespace

Player::Player(Options options, std::string appDir)
    : options_(std::move(options)),
      appDir_(std::move(appDir)),
      random_(options_.seed),
      trace_(std::getenv("MIRUKADORA_BOT_TRACE") != nullptr) {}

Player::~Player() = default;

Square Player::here() const {
  return {game_->mapNo, game_->heroX, game_->heroY};
}

Passes Player::passes() const {
  const world::Game& g = *game_;
  return {events::keyLevel(g, world::highestDoorKey),
          g.crests[1] != 0 && g.crests[2] != 0 && g.crests[3] != 0, g.passLevel};
}

void Player::stuck(const std::string& lookingFor) const {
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
std::string Player::closedToHero() const {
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

// A new run of the program on the same data: the start-up up to the title screen.
void Player::openTitle() {
  game_.reset();
  windows_ = std::make_unique<BotWindows>(appDir_);
  windows_->setHand([this](base::Form& form) { hand(form); });
  game_ = std::make_unique<shell::Session>(*windows_, clock_, random_, mixer_);
  game_->reviewAsked = options_.review;
  windows_->showMain(*game_->rpgw);
  game_->rpgw->load();
  notedMap_ = -1;
}

// The title screen as a player uses it: the level, the problem count, the slot and, for a new
// adventure, a name; then the confirmation.
void Player::startOnTitle(bool continuing) {
  auto& title = *game_->rpgw;
  title.userClick(options_.level == 3 ? "Option1" : options_.level == 2 ? "Option2" : "Option3");
  title.userScroll("HScroll1", options_.problems);
  bool empty = !services::readSlotHero(*game_, options_.slot);
  if (continuing == empty) {
    throw Stuck(continuing ? "slot " + std::to_string(options_.slot) + " holds no adventure"
                           : "slot " + std::to_string(options_.slot) +
                                 " already holds an adventure; choose an empty one");
  }
  title.userPickRow("List1", options_.slot - 1);
  if (!continuing) title.userType("Text1", botName);
  title.userClick("ok");
  if (game_->mapNo == 0) throw Stuck("the title screen did not start the adventure");
}

void Player::command(Command c) {
  world::Game& g = *game_;
  if (!g.rpgw->view.offers(c)) {
    stuck(std::string("the field does not offer the command of ") + commandName(c));
  }
  field::perform(g, c, field::From::button);
  if (world::isWalk(c)) ++summary_.steps;
  if (g.mapNo != notedMap_) {
    atlas_.note(g);
    notedMap_ = g.mapNo;
    mapsEntered_.insert(g.mapNo);
  }
}

// Follows the path while the steps land where the atlas says; false when something else
// happened (a battle lost, a door that turned the hero back), so that the bot looks again.
bool Player::walk(const std::vector<Command>& path, bool bumpsAtEnd) {
  for (std::size_t k = 0; k < path.size(); ++k) {
    const Command c = path[k];
    if (summary_.steps > stepLimit) stuck("the world takes more steps than any game needs");
    auto expected = atlas_.step(here(), c);
    command(c);
    if (!expected || expected->unseen || (bumpsAtEnd && k + 1 == path.size())) return true;
    if (here() != expected->to) return false;
  }
  return true;
}

// The store's row of the most filling food the hero can well afford, or -1.
int Player::foodToBuy() const {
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

bool Player::wantsFood() const {
  return events::usedSlots(game_->foodBag) < 3;
}

bool Player::needsRest() const {
  const world::Game& g = *game_;
  return g.heroHp * 2 < g.levelMaxHp[static_cast<std::size_t>(g.heroLevel)];
}

bool Player::eatIfHungry() {
  if (!needsRest() || events::usedSlots(game_->foodBag) == 0) return false;
  intent_ = Intent::eat;
  ++summary_.meals;
  command(Command::foodBag);
  intent_ = Intent::none;
  return true;
}

void Player::saveAndContinue() {
  intent_ = Intent::save;
  try {
    command(Command::quit);
  } catch (const base::ProgramEnd&) {
    intent_ = Intent::none;
    ++summary_.saves;
    openTitle();
    startOnTitle(true);
    atlas_.note(*game_);
    notedMap_ = game_->mapNo;
    return;
  }
  intent_ = Intent::none;
  stuck("saving did not end the game");
}

// The cheapest deal in gold that the hero cannot pay yet, or 0 when there is none.
int Player::priceOfNextDeal() const {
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

// Walks to and fro where monsters are met until the next deal can be paid.
void Player::grind() {
  const int price = priceOfNextDeal();
  if (price == 0) return;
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
  if (!walk(*best)) return;
  while (game_->heroGold <= price && here() == spot) {
    if (summary_.steps > stepLimit) stuck("gold for the next trader");
    if (eatIfHungry()) continue;
    if (needsRest()) return;  // off to the inn
    command(Command::walkRight);
    command(Command::walkLeft);
  }
}

bool Player::readEnding() {
  world::Game& g = *game_;
  for (int n = 1; n <= 4; ++n) {
    if (!world::isPerson(g.map.personKind[n]) || endingSpeakers_.contains(n)) continue;
    Routes routes = atlas_.routesFrom(here(), passes());
    Square person{};
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 12; ++y)
        if (g.personAt[x][y] == n) person = {g.mapNo, x, y};
    auto path = routes.toPerson(person);
    if (!path) stuck("person " + std::to_string(n) + " of the first village, for the ending");
    if (!walk(*path, true)) return false;
    endingSpeakers_.insert(n);
  }
  // Every line of the ending has been shown by someone.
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
  return true;
}

bool Player::act() {
  world::Game& g = *game_;
  if (g.gameCleared == 1) {
    if (g.mapNo != 101) stuck("the first village after the last master");
    return !readEnding();
  }
  if (eatIfHungry()) return true;
  if (summary_.saves == 0 && g.crests[1] != 0) {
    saveAndContinue();
    return true;
  }

  const Passes can = passes();
  const Square from = here();
  Routes routes = atlas_.routesFrom(from, can);
  std::optional<std::vector<Command>> best;
  enum class Goal { chest, person, unseen } goal = Goal::unseen;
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
    if (priceOfNextDeal() > 0) {
      long before = summary_.steps;
      grind();
      if (summary_.steps > before) return true;
    }
    std::string wanted = "a chest, a person or a way not taken yet";
    if (g.crests[1] == 0 || g.crests[2] == 0 || g.crests[3] == 0)
      wanted += " (crests found: " +
                std::to_string((g.crests[1] != 0) + (g.crests[2] != 0) + (g.crests[3] != 0)) +
                " of 3; best key: " + std::to_string(can.keyLevel) +
                "; passLevel: " + std::to_string(can.passLevel) + ")";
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
  std::vector<Command> path = std::move(*best);
  const int hpBefore = g.heroHp, foodBefore = events::usedSlots(g.foodBag);
  bool arrived = walk(path, goal == Goal::person);
  if (intent_ == Intent::stayAtInn && g.heroHp > hpBefore) ++summary_.innNights;
  if (intent_ == Intent::buyFood && events::usedSlots(g.foodBag) > foodBefore)
    ++summary_.foodBought;
  intent_ = Intent::none;
  facingMaster_ = false;
  if (!arrived) return true;
  if (goal == Goal::person) spokenTo_.insert(personId);
  if (goal == Goal::chest) {
    chestsTried_.insert({chestRow, chestKey});
    command(Command::examine);
  }
  return true;
}

Summary Player::play() {
  started_ = std::clock();
  openTitle();
  startOnTitle(false);
  atlas_.note(*game_);
  notedMap_ = game_->mapNo;
  mapsEntered_.insert(game_->mapNo);
  try {
    while (act()) {
    }
  } catch (const base::ProgramEnd&) {
    std::string said;
    for (const auto& note : windows_->notes) said += " " + note;
    stuck("the game ended before the ending:" + said);
  } catch (const WindowStuck& lost) {
    stuck(lost.what());
  }
  const world::Game& g = *game_;
  summary_.mapsEntered = static_cast<int>(mapsEntered_.size());
  summary_.level = g.heroLevel;
  summary_.gold = g.heroGold;
  summary_.crests = (g.crests[1] != 0) + (g.crests[2] != 0) + (g.crests[3] != 0);
  summary_.cpuSeconds = static_cast<double>(std::clock() - started_) / CLOCKS_PER_SEC;
  return summary_;
}

}  // namespace bot
