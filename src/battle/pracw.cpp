#include "battle/pracw.h"

#include "base/control_table.h"
#include "formula/answer_code.h"
#include "services/quitting.h"
#include "world/game.h"

namespace battle {

namespace {

constexpr base::Rgb black = 0x000000;
constexpr base::Rgb white = 0xFFFFFF;

// A formula box: black, drawn in white, keeping its picture when covered.
base::Control formulaBox(std::string name, int left, int top, int width, int height) {
  base::Control c = base::pictureBox(std::move(name), left, top, width, height, black);
  c.foreColor = white;
  c.picture.setKeep(true);
  return c;
}

base::Control keypadButton(const formula::KeypadKey& key) {
  base::Control c = base::button(std::string(key.name), base::Text(key.caption), key.left, key.top,
                                 key.width, key.height);
  c.font = base::Font{U"ＭＳ Ｐゴシック", key.points, false};
  return c;
}

const formula::KeypadKey* keypadKey(const std::string& control) {
  for (const auto& key : formula::keypadKeys)
    if (key.name == control) return &key;
  return nullptr;
}

}  // namespace

Pracw::Pracw(world::Game& game) : base::Form("pracw"), game(game) {
  caption = U"モンスターが現れた！";
  backColor = black;
  width = 9000;
  height = 7065;
  controlBox = false;
  minButton = false;
  maxButton = false;

  add(formulaBox("pracg1", 240, 720, 5535, 735));
  add(formulaBox("pracg2", 240, 1590, 5535, 1215));
  auto& answerLabel = add(base::label("kaitou", U"解答", 105, 3150, 975, 255));
  answerLabel.foreColor = 0xFFFFFF;
  add(formulaBox("kaitouw", 210, 3570, 4215, 1335));

  for (const auto& key : formula::keypadKeys) add(keypadButton(key));
  add(keypadButton(formula::enterKey));

  // The glyph strip is never shown; it lies beyond the window's right edge.
  const base::Picture& strip = game.pictures.sheet(game.graDir, "glyphs.ppm");
  base::Control& numw = add(formulaBox("numw", width, 0, strip.width() * base::twipsPerPixel,
                                       strip.height() * base::twipsPerPixel));
  numw.picture = strip;
  numw.visible = false;

  setKeypadEnabled(false);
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
  boxes.glyphSheetX = &game.glyphSheetX;
  boxes.glyphSheetY = &game.glyphSheetY;
  return boxes;
}

base::Text Pracw::formulaInput(const base::Text& code, int target) {
  return formula::formulaInput(game.formulaState, formulaBoxes(), code, target);
}

void Pracw::click(const std::string& control) {
  if (const auto* key = keypadKey(control)) {
    formulaInput(base::Text(1, key->code), 3);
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
  formulaInput(base::Text(1, static_cast<char32_t>(keyAscii)), 3);
  if (power) formulaInput(base::Text(1, keypadKey("cj")->code), 3);  // the key 乗
}

void Pracw::queryUnload(int reason) {
  services::closeRequest(game, reason);
}

}  // namespace battle
