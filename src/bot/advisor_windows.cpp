// The bot's mind in the windows: what it gives each modal window the game opens, one input at a
// time.
#include <algorithm>

#include "bot/advisor.h"
#include "events/event_text.h"
#include "formula/keypad_layout.h"
#include "services/textw.h"
#include "world/hero_name.h"
#include "world/person_kinds.h"

namespace bot {

namespace {

Advice click(const std::string& control) {
  Advice a;
  a.kind = Advice::Kind::click;
  a.control = control;
  return a;
}

Advice pick(const std::string& control, int row) {
  Advice a;
  a.kind = Advice::Kind::pick;
  a.control = control;
  a.value = row;
  return a;
}

const formula::KeypadKey* keyFor(char32_t c) {
  for (const auto& key : formula::keypadKeys)
    if (key.code == c) return &key;
  return nullptr;
}

bool typeable(const base::Text& answer) {
  return std::all_of(answer.begin(), answer.end(), [](char32_t c) { return keyFor(c) != nullptr; });
}

}  // namespace

Advice Advisor::inWindow(world::Game& game, base::Form& form, long opening) {
  game_ = &game;
  windowSinceStep_ = true;
  return hand(form, opening);
}

Advice Advisor::hand(base::Form& form, long opening) {
  const std::string& name = form.name();
  if (name == "okw" || name == "clickw" || name == "monw") return click("Command1");
  if (name == "pupilw") {
    // The class asks for the pupil's 出席番号 at a new game.
    const base::Text number = base::fromUtf8(options_.pupilNumber);
    if (form["Text1"].text == number) return click("Command1");
    Advice a;
    a.kind = Advice::Kind::type;
    a.control = "Text1";
    a.text = number;
    return a;
  }
  if (name == "textw") return readMessage(form, opening);
  if (name == "deadw") {
    if (opening != deadOpening_) ++summary_.defeats;
    deadOpening_ = opening;
    return click("Command1");
  }
  if (name == "pracw") return fight(form, opening);
  if (name == "itemw") {
    if (makingRoom_ == Room::items) return throwAwayFrom(form);
    if (intent_ == Intent::eat || makingRoom_ == Room::food) return eatFrom(form);
    return click("Command5");
  }
  if (name == "convw") {
    // The bot buys one meal a visit when its bag runs low, else thanks the clerk and leaves.
    const int row = intent_ == Intent::buyFood ? foodToBuy() : -1;
    if (form["Command1"].visible) return click(row >= 0 ? "Command1" : "Command2");
    if (form["push"].visible) return click("push");
    if (form["ok"].visible) return click("ok");
    if (row >= 0 && form["List1"].enabled) return pick("List1", row);
    return click("kyan");
  }
  if (name == "endw") {
    if (intent_ != Intent::save) return click("Command2");
    return click(form["Option1"].value ? "Command1" : "Option1");
  }
  stuck("the bot does not know the window " + name);
}

Advice Advisor::readMessage(base::Form& form, long opening) {
  auto& textw = dynamic_cast<services::Textw&>(form);
  // Each opening is read once: its pages go to what the bot has read.
  if (opening != messageOpening_) {
    messageOpening_ = opening;
    for (const auto& page : textw.message().pages) pagesRead_.push_back(page);
    if (textw.message().question) {
      pagesRead_.push_back(textw.message().yesReply);
      pagesRead_.push_back(textw.message().noReply);
    }
  }
  if (!form["hai"].visible || !form["hai"].enabled) return click("push");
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
  return click(yes ? "hai" : "iie");
}

bool Advisor::answerWrongOnPurpose(bool firstTry, const base::Text& right,
                                   const base::Text& wrong) {
  return firstTry && pupil_.answersWrong(*game_, dice_.next()) && wrong != right;
}

Advice Advisor::fight(base::Form& pracw, long opening) {
  world::Game& g = *game_;
  if (opening != battleOpening_) {
    // A new battle window: a new fight.
    battleOpening_ = opening;
    answeredSet_ = -1;
    typing_.clear();
    ++summary_.battles;
    // The last master's own monster asks his five last problems and is met nowhere else.
    if (g.map.mapMonsters[g.monsterSlot] == 34 && !facingMaster_)
      stuck("no monster 34 outside the last master's sequence, but one came");
  }
  const std::string enter(formula::enterKey.name);
  if (!pracw[enter].enabled) {
    typing_.clear();
    return click("Command1");
  }
  if (!typing_.empty()) {
    if (typed_ == typing_.size()) {
      typing_.clear();
      return click(enter);
    }
    const char32_t c = typing_[typed_++];
    Advice a;
    a.kind = Advice::Kind::key;
    a.control = std::string(keyFor(c)->name);
    a.text = base::Text(1, c);
    return a;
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
  const bool answerWrong = answerWrongOnPurpose(first, right, wrong);
  const base::Text& typed = answerWrong ? wrong : right;
  ++summary_.answers;
  if (answerWrong) ++summary_.wrongAnswers;
  for (char32_t c : typed) {
    if (keyFor(c) == nullptr) {
      stuck("the answer " + base::toUtf8(typed) + " of monster " +
            std::to_string(g.map.mapMonsters[s]) + " has a character no key types");
    }
  }
  typing_ = typed;
  typed_ = 0;
  return fight(pracw, opening);
}

// The row of an item no trader the bot has met asks for and the bag may lose; -1 for none.
int Advisor::junkRow() const {
  const world::Game& g = *game_;
  const int best = events::keyLevel(g, world::highestDoorKey);
  std::set<int> wanted;
  for (const auto& [number, seen] : atlas_.maps()) {
    for (int n = 1; n <= 4; ++n) {
      if (world::personRole(seen.map.personKind[n]) != world::PersonRole::trader) continue;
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
    const world::ItemClass c = world::itemClass(t);
    if (c == world::ItemClass::doorKey && t < best) return k - 1;
    if (c == world::ItemClass::ordinary && t > 0) return k - 1;
  }
  return -1;
}

Advice Advisor::throwAwayFrom(base::Form& itemw) {
  if (itemw["Command4"].visible) {
    makingRoom_ = Room::none;
    return click("Command4");
  }
  if (itemw["Command2"].visible) return click("Command2");
  const int row = junkRow();
  if (row >= 0) return pick("List1", row);
  makingRoom_ = Room::none;
  return click("Command5");
}

Advice Advisor::eatFrom(base::Form& itemw) {
  if (itemw["Command4"].visible) {
    makingRoom_ = Room::none;
    return click("Command4");
  }
  if (itemw["Command1"].visible) return click("Command1");
  if (!itemw["List1"].items.empty()) return pick("List1", 0);
  return click("Command5");
}

}  // namespace bot
