#include "battle/pracw.h"

#include <algorithm>

#include "battle/pracw_layout.h"
#include "formula/keypad_layout.h"
#include "services/quitting.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace battle {

namespace {

using base::Text;

const formula::KeypadKey* keypadKey(const std::string& control) {
  for (const auto& key : formula::keypadKeys)
    if (key.name == control) return &key;
  return nullptr;
}

}  // namespace

Text secondsText(int seconds) {
  return U" " + base::numText(seconds) + U" 秒";
}

Pracw::Pracw(world::Game& game) : base::Form("pracw"), game_(game) {
  layOutPracw(*this, game);
  setKeypadEnabled(false);
}

void Pracw::load() {
  if (!game_.rpgw) return;
  base::moveTo(*this, pracwPlace(*game_.rpgw, *this));
}

void Pracw::click(const std::string& control) {
  if (control == "Command1") {
    fightCommand();
  } else if (control == "Command2") {
    foodCommand();
  } else if (control == "Command3") {
    runAway();
  } else if (control == "Command4") {
    game_.windows.helpContents();
  } else if (control == formula::enterKey.name) {
    enterPressed();
  } else if (const auto* key = keypadKey(control)) {
    formulaInput(Text(1, key->code), 3);
    // Enter typed next must judge the answer, not press this key again.
    setFocus(std::string(formula::enterKey.name));
  }
}

void Pracw::keyPress(const std::string& control, int& keyAscii) {
  // Only the form's preview types answers; Enter presses the focused enter button instead.
  if (!control.empty() || !keyPreview) return;
  if (keyAscii == ' ' || keyAscii == '\r' || keyAscii <= 0) return;
  // On a computer's keyboard a power is written x^2; the keypad writes it x, 2, 乗.
  if (keyAscii == '^') {
    powerTyped_ = true;
    return;
  }
  const bool power = powerTyped_ && keyAscii >= '0' && keyAscii <= '9';
  powerTyped_ = false;
  formulaInput(Text(1, static_cast<char32_t>(keyAscii)), 3);
  if (power) formulaInput(Text(1, keypadKey("cj")->code), 3);  // the key 乗
}

void Pracw::timer(const std::string& control) {
  if (control == "Timer1") clockTick();
}

void Pracw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

void Pracw::setKeypadEnabled(bool on) {
  for (const auto& key : formula::keypadKeys) (*this)[std::string(key.name)].enabled = on;
  (*this)[std::string(formula::enterKey.name)].enabled = on;
  keyPreview = on;
  // With the keypad off the keys go back to the commands, to the default one; left to itself
  // the focus would fall from enter onto Help.
  if (on) return;
  for (const auto& c : controls())
    if (c->kind == base::ControlKind::button && c->isDefault) setFocus(c->name);
}

formula::FormulaBoxes Pracw::formulaBoxes() {
  formula::FormulaBoxes boxes;
  boxes.pracg1 = &(*this)["pracg1"].picture;
  boxes.pracg2 = &(*this)["pracg2"].picture;
  boxes.kaitouw = &(*this)["kaitouw"].picture;
  boxes.numw = &(*this)["numw"].picture;
  boxes.glyphSheetX = &game_.glyphSheetX;
  boxes.glyphSheetY = &game_.glyphSheetY;
  return boxes;
}

Text Pracw::formulaInput(const Text& code, int target) {
  return formula::formulaInput(game_.formulaState, formulaBoxes(), code, target);
}

void Pracw::setClock(bool on) {
  auto& clock = (*this)["Timer1"];
  if (on && !clock.enabled) clock.timerElapsedMs = 0;
  clock.enabled = on;
}

void Pracw::showBattleStatus() {
  std::int32_t still = 0;
  if (game_.heroLevel <= 29 && game_.heroLevel >= 0) {
    still = std::max<std::int32_t>(0, game_.levelExp[game_.heroLevel + 1] - game_.heroExp);
  }
  (*this)["gold"].caption = base::numText(game_.heroGold);
  (*this)["hp"].caption = base::numText(game_.heroHp);
  (*this)["level"].caption = base::numText(game_.heroLevel);
  (*this)["sname"].caption = game_.heroName;
  (*this)["ex"].caption = base::numText(still);
}

void Pracw::poseProblem() {
  const int p = game_.problemSet, s = game_.monsterSlot;
  const auto& head = game_.problems.problemHead[s][p];
  const auto& body = game_.problems.problemBody[s][p];
  if ((head[1].empty() && head[2].empty()) || (body[1].empty() && body[2].empty())) return;

  const auto m = static_cast<std::size_t>(game_.map.mapMonsters[s]);
  if (m < game_.monsterSheetX.size()) {
    (*this)["mp"].picture.blit(0, 0, 32, 32, (*this)["monw"].picture, 32 * game_.monsterSheetX[m],
                               32 * game_.monsterSheetY[m], base::RasterOp::copy);
    (*this)["mp"].picture.repaint();
  }

  for (const char* name : {"pracg1", "pracg2", "pract1", "pract2"}) (*this)[name].visible = true;
  (*this)["pracg1"].picture.clear();
  (*this)["pracg2"].picture.clear();
  (*this)["pract1"].caption.clear();
  (*this)["pract2"].caption.clear();

  if (head[1].empty()) {
    (*this)["pracg1"].visible = false;
    (*this)["pract1"].caption = head[2];
  } else {
    (*this)["pract1"].visible = false;
    for (char32_t ch : head[1]) formulaInput(Text(1, ch), 1);
    // A stored form ends in the end code, which has already finished the formula and taken its
    // cursor away. Another end code would blank the cell where a formula begins: the first glyph
    // of this part.
    if (head[1].back() != U'\r') formulaInput(U"\r", 1);
  }
  if (body[1].empty()) {
    (*this)["pracg2"].visible = false;
    (*this)["pract2"].caption = body[2];
  } else {
    (*this)["pract2"].visible = false;
    for (char32_t ch : body[1]) formulaInput(Text(1, ch), 2);
  }
}

}  // namespace battle
