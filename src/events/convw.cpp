#include "events/convw.h"

#include "base/line_breaking.h"
#include "events/convw_layout.h"
#include "events/event_text.h"
#include "events/events.h"
#include "maps/status_lines.h"
#include "services/quitting.h"
#include "world/effects.h"
#include "world/rpgw.h"

namespace events {

namespace {

constexpr std::size_t storeLine = 11;

// A number outside the table costs 0, just as foodName gives it an empty name, so load can still
// build its row.
world::I2 foodPrice(const world::Game& game, int f) {
  return f >= 0 && f < static_cast<int>(game.foodPrices.size())
             ? game.foodPrices[static_cast<std::size_t>(f)]
             : world::I2{0};
}

}  // namespace

Convw::Convw(world::Game& game) : Form("convw"), game_(game) {
  layOutConvw(*this);
}

void Convw::load() {
  auto& list = (*this)["List1"];
  list.items.clear();
  for (int i = 1; i <= 8; ++i) {
    int f = game_.map.storeFoods[i];
    list.items.push_back(fitted(foodName(game_, f), 8) +
                         base::padLeft(base::numText(foodPrice(game_, f)), 4) + U"G");
  }
  foodSlotsUsed = static_cast<world::I2>(usedSlots(game_.foodBag));
  pendingGoods = -1;
  world::playEffect(game_, world::Effect::messagePage);
}

void Convw::printLines(const base::Text& text, std::size_t n) {
  auto& mado = (*this)["mado"].picture;
  for (const auto& line : base::breakLines(text, n)) mado.print(line);
}

void Convw::click(const std::string& control) {
  auto& self = *this;
  if (control == "Command1") {
    self["erabu"].visible = true;
    self["Label1"].visible = true;
    self["List1"].enabled = true;
    self["Command1"].visible = false;
    self["Command2"].visible = false;
    // The next choice is a line of goods; left to itself the focus would fall on ｷｬﾝｾﾙ.
    setFocus("List1");
  } else if (control == "Command2") {
    self["mado"].picture.clear();
    self["mado"].picture.print(U"それではまたのお越し");
    self["mado"].picture.print(U"をお待ちしています。");
    self["push"].visible = true;
    self["Command1"].visible = false;
    self["Command2"].visible = false;
    pendingGoods = -1;
    // The farewell is read and closed with the one button left.
    setFocus("push");
    world::playEffect(game_, world::Effect::messagePage);
  } else if (control == "List1") {
    auto& list = self["List1"];
    if (list.listIndex < 0) return;
    pendingGoods = static_cast<world::I2>(list.listIndex + 1);
    acceptedGoods_ = 0;
    self["Label1"].caption = list.items[static_cast<std::size_t>(list.listIndex)];
    self["ok"].visible = true;
    setFocus("ok");
  } else if (control == "erabu") {
    self["Label1"].caption.clear();
    pendingGoods = 0;
    acceptedGoods_ = 0;
  } else if (control == "ok") {
    buy();
  } else if (control == "push") {
    // Only the line that 買う accepted is bought; picking another one afterwards voids it.
    if (acceptedGoods_ > 0 && acceptedGoods_ == pendingGoods) {
      int f = game_.map.storeFoods[static_cast<std::size_t>(pendingGoods)];
      game_.foodBag[static_cast<std::size_t>(foodSlotsUsed + 1)] = static_cast<world::I2>(f);
      game_.heroGold -= foodPrice(game_, f);
      maps::showStatus(game_);
    }
    close();
  } else if (control == "kyan") {
    close();
  }
}

void Convw::buy() {
  auto& self = *this;
  // After a refusal nothing is pending until another line is picked.
  if (pendingGoods < 1 || self["Label1"].caption.empty()) return;
  int f = game_.map.storeFoods[static_cast<std::size_t>(pendingGoods)];
  base::Text text;
  if (game_.heroGold < foodPrice(game_, f)) {
    text = U"残念ですが、お金が足りません。またのおこしをお待ちしています";
    pendingGoods = -1;
    acceptedGoods_ = 0;
  } else if (foodSlotsUsed == 8) {
    text = U"残念ですがこれ以上もてませんね、またのおこしをお待ちしています";
    pendingGoods = -1;
    acceptedGoods_ = 0;
  } else {
    text = base::padLeft(foodName(game_, f), 8) + U"ですね。ありがとうございます。";
    acceptedGoods_ = pendingGoods;
  }
  self["mado"].picture.clear();
  printLines(text, storeLine);
  self["push"].caption = U"OK";
  self["push"].visible = true;
  // The answer is confirmed with OK: Return or Space goes on from 買う to it.
  setFocus("push");
  world::playEffect(game_, world::Effect::messagePage);
}

void Convw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

void visitStore(world::Game& game) {
  Convw convw(game);
  placeConvw(convw, *game.rpgw);
  convw.printLines(U"こんにちはコンビニです。何かお買いになりますか？", 10);
  // A question waits for the player's choice: no button holds the focus, so an Enter pressed as
  // the store opens answers nothing.
  convw.setFocus("mado");
  world::playEffect(game, world::Effect::messagePage);
  game.windows.runModal(convw);
  maps::showStatus(game);
}

}  // namespace events
