#include "world/rpgw.h"

#include "base/control_table.h"
#include "world/game.h"

namespace world {

namespace {

using base::ControlKind;
using base::fromBgr;

constexpr base::Rgb navy = fromBgr(0x800000);
constexpr base::Rgb paleYellow = fromBgr(0xC0FFFF);

base::Control onNavy(base::Control c) {
  c.foreColor = 0xFFFFFF;
  return c;
}

struct PadPlace {
  Command command;
  int left, top, dx, dy;
};
constexpr PadPlace padPlaces[] = {{Command::walkLeft, 4020, 6120, -1, 0},
                                  {Command::walkRight, 5100, 6120, 1, 0},
                                  {Command::walkUp, 4560, 5820, 0, -1},
                                  {Command::walkDown, 4560, 6360, 0, 1}};

// The arrow pads are drawn as a pale square with a dark triangle pointing the way. A pad that
// cannot be pressed shows its triangle grey and etched, as a disabled button does, so that the
// title screen does not offer steps it will not take.
constexpr base::Rgb padFace = 0xE8E4D8;
constexpr base::Rgb padArrow = 0x203050;
constexpr base::Rgb padArrowDisabled = 0xA09C94;

void drawArrowPad(base::Picture& pad, int dx, int dy, bool enabled) {
  pad.setKeep(true);
  pad.fillRect(0, 0, 32, 32, padFace);
  pad.line(0, 0, 32, 0, 0xFFFFFF);
  pad.line(0, 0, 0, 32, 0xFFFFFF);
  pad.line(32, 0, 32, 32, 0x6A6458);
  pad.line(0, 32, 32, 32, 0x6A6458);
  auto triangle = [&](int shift, base::Rgb colour) {
    for (int t = 0; t <= 9; ++t) {
      // Row t of the triangle, from its tip outwards.
      int along = 16 + (dx + dy) * (9 - t) - (dx + dy) * 4;
      for (int s = -t; s <= t; ++s) {
        int x = dx != 0 ? along : 16 + s;
        int y = dy != 0 ? along : 16 + s;
        pad.setPixel(x + shift, y + shift, colour);
      }
    }
  };
  if (enabled) {
    triangle(0, padArrow);
  } else {
    triangle(1, 0xFFFFFF);
    triangle(0, padArrowDisabled);
  }
  pad.repaint();
}

}  // namespace

Rpgw::Rpgw() : Form("Rpgw"), view(withControls(*this)) {}

Rpgw& Rpgw::withControls(Rpgw& self) {
  self.caption = U"ミルカドラ";
  self.width = 9660;
  self.height = 7275;
  self.backColor = navy;
  self.maxButton = false;
  self.minButton = true;
  self.keyPreview = true;
  self.growsToShowControls = false;
  self.addTitleControls();
  self.addFieldControls();
  return self;
}

void Rpgw::addTitleControls() {
  using namespace base;
  add(onNavy(label("Label3", U"問題のレベル", 3960, 120, 1455, 255)));
  add(onNavy(optionButton("Option1", U"上級", 3240, 480, 855, 375)));
  add(onNavy(optionButton("Option2", U"中級", 4320, 480, 855, 375))).value = true;
  add(onNavy(optionButton("Option3", U"初級", 5400, 480, 855, 375)));
  add(onNavy(label("Label6", U"問題の出題数", 4080, 1080, 1455, 255)));
  add(onNavy(label("Label8", U"少ない", 2520, 1440, 735, 255)));
  auto& scroll = add(makeControl(ControlKind::hScrollBar, "HScroll1", U"", 3360, 1440, 2775, 270));
  scroll.minimum = 1;
  scroll.maximum = 9;
  scroll.scrollValue = 5;
  add(onNavy(label("Label10", U"多い", 6240, 1440, 615, 255)));
  add(onNavy(label("Label13", U"冒険の書", 240, 2040, 1095, 255)));
  add(makeControl(ControlKind::listBox, "List1", U"", 240, 2520, 3735, 1950));
  add(onNavy(label("Label12", U"主人公名", 4200, 2040, 1095, 255)));
  add(makeControl(ControlKind::textBox, "Text1", U"", 4200, 2400, 1095, 405)).maxLength = 8;
  auto& ok = add(button("ok", U"OK", 5520, 2400, 735, 375));
  ok.visible = false;
  ok.isDefault = true;
  // The 成績 of the picked slot, under OK; shown for a slot that holds a hero.
  add(button(titleProgressButton, U"成績", 5520, 2880, 735, 375)).visible = false;
  add(button(controlOf(Command::help), U"Help", 8640, 5880, 855, 375));
  // The game's name under the choices; its picture is loaded at start-up.
  add(pictureBox("titleBanner", 0, 4500, 9600, 1350, navy));
  add(onNavy(label(titleSaveFolderNote, U"", 4200, 3360, 5280, 1050))).visible = false;
}

void Rpgw::addFieldControls() {
  using namespace base;
  auto& map = add(pictureBox(fieldControl::mapBox, 0, 0, 9615, 5775, navy));
  map.visible = false;
  // A bar along the map box's bottom edge and one beside the status lines frame them.
  constexpr base::Rgb olive = fromBgr(0x008080);
  map.picture.line(0, 5760 / twipsPerPixel, 3960 / twipsPerPixel, 5760 / twipsPerPixel, olive);
  map.picture.repaint();
  auto& bar = add(makeControl(ControlKind::line, "Line1", U"", 3960, 5760, 0, 0));
  bar.x2 = 3960;
  bar.y2 = 6900;
  bar.borderColor = olive;

  struct CommandButton {
    Command command;
    const char32_t* caption;
    int left, top, width;
  };
  const CommandButton commands[] = {
      {Command::map, U"地図", 7740, 5880, 795},
      {Command::foodBag, U"食べ物", 5700, 5880, 975},
      {Command::itemBag, U"持ち物", 6720, 5880, 975},
      {Command::crests, U"紋章", 5700, 6300, 975},
      {Command::examine, U"調べる", 6720, 6300, 975},
      {Command::quit, U"終了", 7740, 6300, 795},
      // Under Help, at the right edge of the command buttons.
      {Command::progress, U"成績", 8640, 6300, 855},
  };
  for (const auto& c : commands)
    add(button(controlOf(c.command), c.caption, c.left, c.top, c.width, 375)).visible = false;

  for (const auto& p : padPlaces) {
    auto& pad = add(pictureBox(controlOf(p.command), p.left, p.top, 495, 495, fromBgr(0xC0C0C0)));
    pad.picture = base::Picture(33, 33, fromBgr(0xC0C0C0));
    pad.enabled = false;
    drawArrowPad(pad.picture, p.dx, p.dy, false);
  }

  auto& shape = add(makeControl(ControlKind::shape, "Shape5", U"", 120, 5880, 3735, 915));
  shape.backColor = paleYellow;
  shape.ownBackColor = true;
  shape.border = true;
  shape.borderColor = 0xFFFFFF;
  const int statusTops[] = {5910, 6210, 6510};
  for (int row = 0; row < 3; ++row) {
    auto& status = add(label(fieldControl::statusLines[static_cast<std::size_t>(row)], U"", 120,
                             statusTops[row], 3705, 285));
    status.backColor = paleYellow;
    status.ownBackColor = true;
    status.font = Font{U"ＭＳ ゴシック", 12, false};
  }

  add(timerControl(fieldControl::timer, 1000));
  // The sheets lie outside the visible area; they are filled when the pictures are loaded.
  for (const char* name :
       {fieldControl::tileSheet, fieldControl::characterSheet, fieldControl::maskSheet}) {
    auto& sheet = add(makeControl(ControlKind::pictureBox, name, U"", 10000, 0, 0, 0));
    sheet.visible = false;
  }
}

void enableArrowPads(Rpgw& rpgw, bool enabled) {
  for (const auto& p : padPlaces) {
    auto& pad = rpgw.view.offering(p.command);
    pad.enabled = enabled;
    drawArrowPad(pad.picture, p.dx, p.dy, enabled);
  }
}

void setCaption(Game& game) {
  auto& form = *game.rpgw;
  if (game.map.mapTitle.empty()) {
    form.caption = U"ミルカドラ１";
  } else {
    form.caption = U"ミルカドラ１  ：" + base::replaceFirst(game.map.mapTitle, U"*", game.heroName);
  }
}

}  // namespace world
