// The store window convw: the clerk's eight foods, and at most one bought a visit.
#pragma once

#include "base/form.h"
#include "world/game.h"

namespace events {

class Convw : public base::Form {
 public:
  explicit Convw(world::Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

  // Prints the text into mado in lines of n characters, the last line holding the rest; a line
  // never begins with a closing mark (it hangs on the line before).
  void printLines(const base::Text& text, std::size_t n);

  // Used food slots when the store opened; 8 when the bag is full.
  world::I2 foodSlotsUsed = 0;
  // The list line picked for buying (1..8); 0 none picked after 選ぶ; -1 nothing to buy.
  world::I2 pendingGoods = -1;

 private:
  void buy();
  // The line 買う accepted, bought when push closes the window; 0 none.
  world::I2 acceptedGoods_ = 0;
  world::Game& game_;
};

}  // namespace events
