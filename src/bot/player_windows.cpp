// The bot's hand in the windows: what it clicks in each modal window the game opens.
#include <algorithm>

#include "bot/player.h"
#include "events/event_text.h"
#include "formula/keypad_layout.h"
#include "services/textw.h"
#include "world/hero_name.h"
#include "world/person_kinds.h"

namespace bot {

void Player::hand(base::Form& form) {
  const std::string& name = form.name();
  if (name == "okw") {
    form.userClick("Command1");
  } else if (name == "pupilw") {
    form.userType("Text1", base::fromUtf8(options_.pupilNumber));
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
  bool answerWrong = first && pupil_.answersWrong(g, random_.next()) && wrong != right;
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

}  // namespace bot
