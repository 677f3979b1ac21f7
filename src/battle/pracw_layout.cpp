#include "battle/pracw_layout.h"

#include <string>

#include "battle/portrait.h"
#include "formula/formula_boxes_layout.h"
#include "formula/keypad_layout.h"
#include "world/game.h"

namespace battle {

namespace {

using base::aligned;
using base::Alignment;
using base::button;
using base::defaultButton;
using base::frame;
using base::keeping;
using base::label;
using base::pictureBox;
using base::withColours;

constexpr base::Rgb black = 0x000000;
constexpr base::Rgb white = 0xFFFFFF;
constexpr base::Rgb red = 0xFF0000;

constexpr int pracwWidth = 9000;
constexpr int pracwHeight = 7065;
// The glyph strip and the monster sheet lie beyond the window's right edge.
constexpr int beyondRightEdge = pracwWidth;
// The OK notice keeps this far from the battle window's right and lower edges.
constexpr int clickwInset = 1000;

// A formula box: black, drawn in white, keeping its picture when covered.
base::Control formulaBox(int box) {
  const formula::FormulaBoxPlace& place = formula::formulaBoxPlaces[box - 1];
  return keeping(withColours(
      pictureBox(place.name, place.left, place.top, place.width, place.height, black), white));
}

base::Control keypadButton(const formula::KeypadKey& key) {
  return base::withFont(button(std::string(key.name), base::Text(key.caption), key.left, key.top,
                               key.width, key.height),
                        key.points);
}

base::Control whiteLabel(std::string name, base::Text caption, int left, int top, int width,
                         int height) {
  return withColours(label(std::move(name), std::move(caption), left, top, width, height), white);
}

// A figure of the hero's status, right-aligned on one line.
base::Control numberLabel(std::string name, int left, int top, int width) {
  return aligned(whiteLabel(std::move(name), U"", left, top, width, 255), Alignment::right);
}

const base::Picture& sheet(world::Game& game, const char* file) {
  return game.pictures.sheet(game.graDir, file);
}

}  // namespace

void layOutPracw(base::Form& pracw, world::Game& game) {
  base::setLook(pracw, {.caption = U"モンスターが現れた！",
                        .width = pracwWidth,
                        .height = pracwHeight,
                        .backColor = black,
                        .controlBox = false});

  base::addControls(pracw, {
                               formulaBox(1),
                               formulaBox(2),
                               whiteLabel("kaitou", U"解答", 105, 3150, 975, 255),
                               formulaBox(3),
                           });
  for (const auto& key : formula::keypadKeys) pracw.add(keypadButton(key));
  pracw.add(keypadButton(formula::enterKey));

  base::addControls(
      pracw,
      {
          withColours(base::sheetBox("numw", beyondRightEdge, 0, sheet(game, "glyphs.ppm"), black),
                      white),
          keeping(pictureBox("mp", 240, 60, 495, 495, black)),
          withColours(
              whiteLabel("Label6", U"モンスターが問題を出してきた！！", 840, 240, 3855, 255), red),
          aligned(whiteLabel("Label7", U"制限時間", 4800, 60, 1095, 255), Alignment::centre),
          aligned(whiteLabel("ato", U"", 4800, 360, 1095, 255), Alignment::centre),
          whiteLabel("pract1", U"", 240, 720, 5535, 615),
          whiteLabel("pract2", U"", 240, 1440, 5535, 1455),
          whiteLabel("lmado", U"どれを選びますか？", 4800, 3210, 1215, 1335),
          whiteLabel("msg1", U"", 210, 5250, 4455, 375),
          whiteLabel("msg2", U"", 210, 5670, 4455, 375),

          defaultButton(button("Command1", U"問題と戦う", 4800, 4740, 1275, 375)),
          button("Command2", U"食べ物", 4800, 5220, 1275, 375),
          button("Command3", U"逃げる", 4800, 5700, 1275, 375),
          button("Command4", U"Help", 5280, 6180, 795, 375),

          whiteLabel("Label1", U"主人公", 6720, 360, 855, 255),
          whiteLabel("sname", U"", 7680, 360, 1215, 255),
          whiteLabel("Label2", U"Level", 6960, 840, 855, 255),
          numberLabel("level", 7980, 840, 495),
          whiteLabel("Label3", U"HP", 7200, 1200, 375, 255),
          numberLabel("hp", 7680, 1200, 780),
          whiteLabel("Label9", U"P", 8520, 1200, 255, 255),
          whiteLabel("Label4", U"Gold", 7080, 1560, 495, 255),
          numberLabel("gold", 7680, 1560, 780),
          whiteLabel("Label8", U"G", 8520, 1560, 255, 255),
          whiteLabel("Label5", U"次のレベルまであと", 6360, 2040, 2175, 255),
          numberLabel("ex", 7680, 2280, 780),
          whiteLabel("Label10", U"P", 8520, 2280, 255, 255),

          withHeroPortrait(pictureBox("sp", 6120, 360, 495, 495, black), game),

          frame("Shape1", 120, 0, 5775, 2940, white),
          frame("Shape2", 6000, 240, 2880, 2400, white),
          frame("Shape3", 60, 3090, 4575, 1935, white),
          frame("Shape4", 4680, 3120, 1455, 1515, white),
          frame("Shape5", 60, 5130, 4575, 1005, white),
          frame("Shape6", 4680, 4680, 1455, 1455, white),

          base::timerControl("Timer1", 5000),
          base::sheetBox("monw", beyondRightEdge, 0, sheet(game, "monsters.ppm"), black),
      });
}

base::Place pracwPlace(const base::Form& main, const base::Form& pracw) {
  return {main.left + main.width - pracw.width, main.top};
}

base::Place clickwPlace(const base::Form& pracw, const base::Form& clickw) {
  return {pracw.left + pracw.width - clickw.width - clickwInset,
          pracw.top + pracw.height - clickw.height - clickwInset};
}

}  // namespace battle
