#include "bot/player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "events/event_text.h"
#include "field/commands.h"
#include "formula/answer_code.h"
#include "maps/tiles.h"
#include "services/message_window.h"
#include "world/field_view.h"
#include "world/hero_name.h"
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
  return {events::keyLevel(g, 3), g.crests[1] != 0 && g.crests[2] != 0 && g.crests[3] != 0,
          g.passLevel};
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
  const int chestKey = events::keyLevel(g, 4);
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
// adventure, a name; then the confirmation.
void Player::openTitle() {
  game_.reset();
  windows_ = std::make_unique<BotWindows>(appDir_);
  windows_->setHand([this](base::Form& form) { hand(form); });
  game_ = std::make_unique<shell::Session>(*windows_, clock_, random_, mixer_);
  windows_->showMain(*game_->rpgw);
  game_->rpgw->load();
  notedMap_ = -1;
}

void Player::startOnTitle(bool continuing) {
  auto& title = *game_->rpgw;
  title.userClick(options_.level == 3 ? "Option1" : options_.level == 2 ? "Option2" : "Option3");
  title.userScroll("HScroll1", options_.problems);
  bool empty = game_->slotNames[options_.slot] == U"未登録";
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

// ---- the windows ----

void Player::hand(base::Form& form) {
  const std::string& name = form.name();
  if (name == "okw") {
    form.userClick("Command1");
  } else if (name == "textw") {
    readMessage(form);
  } else if (name == "clickw" || name == "monw") {
    form.userClick("Command1");
  } else if (name == "deadw") {
    ++summary_.defeats;
    form.userClick("Command1");
  } else if (name == "pracw") {
    fight(form);
  } else if (name == "itemw") {
    if (makingRoom_ == Room::items) {
      throwAwayFrom(form);
    } else if (intent_ == Intent::eat || makingRoom_ == Room::food) {
      eatFrom(form);
    } else {
      form.userClick("Command5");
    }
  } else if (name == "convw") {
    // The bot buys one meal a visit when its bag runs low, else thanks the clerk and leaves.
    const int row = intent_ == Intent::buyFood ? foodToBuy() : -1;
    if (form["Command1"].visible) {
      form.userClick(row >= 0 ? "Command1" : "Command2");
    } else if (form["push"].visible) {
      form.userClick("push");
    } else if (form["ok"].visible) {
      form.userClick("ok");
    } else if (row >= 0 && form["List1"].enabled) {
      form.userPickRow("List1", row);
    } else if (form["push"].visible) {
      form.userClick("push");
    } else {
      form.userClick("kyan");
    }
  } else if (name == "endw") {
    if (intent_ == Intent::save) {
      form.userClick("Option1");
      form.userClick("Command1");
    } else {
      form.userClick("Command2");
    }
  } else {
    throw WindowStuck("the bot does not know the window " + name);
  }
}

void Player::readMessage(base::Form& form) {
  auto& textw = dynamic_cast<services::Textw&>(form);
  // Each opening is read once: its pages go to what the bot has read.
  if (windows_->topOpening() != messageOpening_) {
    messageOpening_ = windows_->topOpening();
    for (const auto& page : textw.message().pages) pagesRead_.push_back(page);
    if (textw.message().question) {
      pagesRead_.push_back(textw.message().yesReply);
      pagesRead_.push_back(textw.message().noReply);
    }
  }
  if (form["hai"].visible && form["hai"].enabled) {
    bool yes = intent_ == Intent::stayAtInn;
    for (const auto& page : textw.message().pages) {
      // A full bag: room is made by throwing away what nobody wants, or by eating.
      if (page.find(U"何か捨てますか") != base::Text::npos && junkRow() >= 0) {
        yes = true;
        makingRoom_ = Room::items;
      } else if (page.find(U"何か食べますか") != base::Text::npos) {
        yes = true;
        makingRoom_ = Room::food;
      }
    }
    form.userClick(yes ? "hai" : "iie");
  } else {
    form.userClick("push");
  }
}

namespace {

const formula::KeypadKey* keyFor(char32_t c) {
  for (const auto& key : formula::keypadKeys)
    if (key.code == c) return &key;
  return nullptr;
}

bool typeable(const base::Text& answer) {
  return std::all_of(answer.begin(), answer.end(), [](char32_t c) { return keyFor(c) != nullptr; });
}

}  // namespace

void Player::fight(base::Form& pracw) {
  world::Game& g = *game_;
  if (windows_->topOpening() != battleOpening_) {
    // A new battle window: a new fight.
    battleOpening_ = windows_->topOpening();
    answeredSet_ = -1;
    ++summary_.battles;
    // The last master's own monster asks his five last problems and is met nowhere else.
    if (g.map.mapMonsters[g.monsterSlot] == 34 && !facingMaster_)
      stuck("no monster 34 outside the last master's sequence, but one came");
  }
  const std::string enter(formula::enterKey.name);
  if (!pracw[enter].enabled) {
    pracw.userClick("Command1");
    return;
  }
  const int s = g.monsterSlot, p = g.problemSet;
  const auto& t = g.problems;
  bool first = answeredSet_ != p;
  answeredSet_ = p;
  base::Text right, wrong;
  for (int e = 1; e <= t.answerCount[s][p] && e <= 10; ++e) {
    if (t.answerDamage[s][p][e] == -1) {
      if (right.empty()) right = t.answerCode[s][p][e];
    } else if (wrong.empty() && typeable(t.answerCode[s][p][e])) {
      // A known wrong answer the keypad cannot type is one no pupil gives.
      wrong = t.answerCode[s][p][e];
    }
  }
  if (right.empty()) {
    stuck("monster " + std::to_string(g.map.mapMonsters[s]) + "'s problem " + std::to_string(p) +
          " has no right answer");
  }
  if (wrong.empty()) wrong = U"0";
  bool answerWrong = first && random_.next() < options_.wrongRate && wrong != right;
  const base::Text& typed = answerWrong ? wrong : right;
  ++summary_.answers;
  if (answerWrong) ++summary_.wrongAnswers;
  for (char32_t c : typed) {
    const formula::KeypadKey* key = keyFor(c);
    if (key == nullptr) {
      stuck("the answer " + base::toUtf8(typed) + " of monster " +
            std::to_string(g.map.mapMonsters[s]) + " has a character no key types");
    }
    pracw.userClick(std::string(key->name));
  }
  pracw.userClick(enter);
}

// The row of an item no trader the bot has met asks for and the bag may lose; -1 for none.
int Player::junkRow() const {
  const world::Game& g = *game_;
  const int best = events::keyLevel(g, 3);
  std::set<int> wanted;
  for (const auto& [number, seen] : atlas_.maps()) {
    for (int n = 1; n <= 4; ++n) {
      if (seen.map.personKind[n] <= 10) continue;
      auto offer = events::cutOffer(g, world::withHeroName(g, seen.map.personText[1][n]),
                                    "trader " + std::to_string(n));
      if (!events::bagHolds(g, offer.n2) && !events::crestOwned(g, offer.n2))
        wanted.insert(offer.n1);
    }
  }
  const int used = events::usedSlots(g.itemBag);
  for (int k = 1; k <= used; ++k) {
    const int t = g.itemBag[static_cast<std::size_t>(k)];
    if (wanted.contains(t)) continue;
    if (t >= 1 && t < best) return k - 1;
    if (t >= 5 && t <= 18 && t != 14 && t != 15) return k - 1;
  }
  return -1;
}

void Player::throwAwayFrom(base::Form& itemw) {
  if (itemw["Command4"].visible) {
    makingRoom_ = Room::none;
    itemw.userClick("Command4");
  } else if (itemw["Command2"].visible) {
    itemw.userClick("Command2");
  } else {
    int row = junkRow();
    if (row < 0) {
      makingRoom_ = Room::none;
      itemw.userClick("Command5");
    } else {
      itemw.userPickRow("List1", row);
    }
  }
}

void Player::eatFrom(base::Form& itemw) {
  if (itemw["Command4"].visible) {
    makingRoom_ = Room::none;
    itemw.userClick("Command4");
  } else if (itemw["Command1"].visible) {
    itemw.userClick("Command1");
  } else if (!itemw["List1"].items.empty()) {
    itemw.userPickRow("List1", 0);
  } else {
    itemw.userClick("Command5");
  }
}

// ---- the field ----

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
      if (seen.map.personKind[n] <= 10) continue;
      auto offer = events::cutOffer(g, world::withHeroName(g, seen.map.personText[1][n]),
                                    "trader " + std::to_string(n));
      if (offer.n1 <= 30 || offer.n2 > 30) continue;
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
    if (g.map.personKind[n] == 0 || endingSpeakers_.contains(n)) continue;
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
  const int chestKey = events::keyLevel(g, 4);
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
        int kind = seen.map.personKind[n];
        bool wanted = !spokenTo_.contains(personKey(number, n));
        if (kind == 1 && resting) {
          wanted = g.heroGold >= base::wholeValue(seen.map.personText[2][n]);
        } else if (kind == 8) {
          wanted = g.lastMasterBeaten == 0;  // a defeat sends the hero back; he comes again
        } else if (kind == 2 && !wanted && number == g.mapNo && wantsFood()) {
          wanted = foodToBuy() >= 0;
        } else if (kind > 10 && !wanted) {
          auto offer = events::cutOffer(g, world::withHeroName(g, seen.map.personText[1][n]),
                                        "trader " + std::to_string(n));
          bool has = events::bagHolds(g, offer.n2) || events::crestOwned(g, offer.n2);
          bool pays = offer.n1 > 30 ? g.heroGold > offer.n1 : events::bagHolds(g, offer.n1);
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
    if (seen.map.personKind[personId % 10] == 1 && resting) intent_ = Intent::stayAtInn;
    if (seen.map.personKind[personId % 10] == 2 && wantsFood()) intent_ = Intent::buyFood;
    facingMaster_ = seen.map.personKind[personId % 10] == 8;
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
