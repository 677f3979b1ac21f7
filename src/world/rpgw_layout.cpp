#include "world/rpgw_layout.h"

#include "base/control_table.h"
#include "world/field_view.h"
#include "world/rpgw.h"

namespace world {

namespace {

using namespace base;

constexpr Rgb navy = fromBgr(0x800000);
constexpr Rgb paleYellow = fromBgr(0xC0FFFF);
constexpr Rgb olive = fromBgr(0x008080);
constexpr Rgb grey = fromBgr(0xC0C0C0);

Control onNavy(Control c) {
  return withForeColor(std::move(c), 0xFFFFFF);
}

struct PadPlace {
  Command command;
  int left, top, dx, dy;
};
constexpr PadPlace padPlaces[] = {{Command::walkLeft, 4020, 6120, -1, 0},
                                  {Command::walkRight, 5100, 6120, 1, 0},
                                  {Command::walkUp, 4560, 5820, 0, -1},
                                  {Command::walkDown, 4560, 6360, 0, 1}};
constexpr int padSize = 495;
constexpr int padPixels = 33;

constexpr Rgb padFace = 0xE8E4D8;
constexpr Rgb padArrow = 0x203050;
constexpr Rgb padArrowDisabled = 0xA09C94;

const PadPlace& padPlaceOf(Command walk) {
  for (const auto& p : padPlaces)
    if (p.command == walk) return p;
  return padPlaces[0];
}

void addTitleControls(Form& w) {
  w.add(onNavy(label("Label3", U"問題のレベル", 3960, 120, 1455, 255)));
  w.add(onNavy(optionButton("Option1", U"上級", 3240, 480, 855, 375)));
  w.add(selected(onNavy(optionButton("Option2", U"中級", 4320, 480, 855, 375))));
  w.add(onNavy(optionButton("Option3", U"初級", 5400, 480, 855, 375)));
  w.add(onNavy(label("Label6", U"問題の出題数", 4080, 1080, 1455, 255)));
  w.add(onNavy(label("Label8", U"少ない", 2520, 1440, 735, 255)));
  w.add(hScrollBar("HScroll1", 3360, 1440, 2775, 270, 1, 9, 5));
  w.add(onNavy(label("Label10", U"多い", 6240, 1440, 615, 255)));
  w.add(onNavy(label("Label13", U"冒険の書", 240, 2040, 1095, 255)));
  w.add(listBox("List1", 240, 2520, 3735, 1950));
  w.add(onNavy(label("Label12", U"主人公名", 4200, 2040, 1095, 255)));
  w.add(textBox("Text1", 4200, 2400, 1095, 405, 8));
  w.add(hidden(defaultButton(button("ok", U"OK", 5520, 2400, 735, 375))));
  // The 成績 of the picked slot, under OK; shown for a slot that holds a hero.
  w.add(hidden(button(titleProgressButton, U"成績", 5520, 2880, 735, 375)));
  w.add(button(controlOf(Command::help), U"Help", 8640, 5880, 855, 375));
  // The game's name under the choices; its picture is loaded at start-up.
  w.add(pictureBox("titleBanner", 0, 4500, 9600, 1350, navy));
  w.add(hidden(onNavy(label(titleSaveFolderNote, U"", 4200, 3360, 5280, 1050))));
}

void addFieldControls(Form& w) {
  auto& map = w.add(hidden(pictureBox(fieldControl::mapBox, 0, 0, 9615, 5775, navy)));
  // A bar along the map box's bottom edge and one beside the status lines frame them.
  map.picture.line(0, 5760 / twipsPerPixel, 3960 / twipsPerPixel, 5760 / twipsPerPixel, olive);
  map.picture.repaint();
  w.add(lineControl("Line1", 3960, 5760, 3960, 6900, olive));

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
    w.add(hidden(button(controlOf(c.command), c.caption, c.left, c.top, c.width, 375)));

  for (const auto& p : padPlaces) {
    auto& pad =
        w.add(disabled(pictureBox(controlOf(p.command), p.left, p.top, padSize, padSize, grey)));
    pad.picture = Picture(padPixels, padPixels, grey);
    drawArrowPad(pad.picture, p.command, false);
  }

  w.add(shape("Shape5", 120, 5880, 3735, 915, paleYellow, 0xFFFFFF));
  const int statusTops[] = {5910, 6210, 6510};
  for (int row = 0; row < 3; ++row) {
    w.add(withFont(withBackColor(label(fieldControl::statusLines[static_cast<std::size_t>(row)],
                                       U"", 120, statusTops[row], 3705, 285),
                                 paleYellow),
                   Font{U"ＭＳ ゴシック", 12, false}));
  }

  w.add(timerControl(fieldControl::timer, 1000));
  // The sheets lie outside the visible area; they are filled when the pictures are loaded.
  for (const char* name :
       {fieldControl::tileSheet, fieldControl::characterSheet, fieldControl::maskSheet})
    w.add(sheet(name, 10000));
}

}  // namespace

void layOutRpgw(Form& rpgw) {
  setLook(rpgw, {.caption = U"ミルカドラ",
                 .width = rpgwWidth,
                 .height = rpgwHeight,
                 .backColor = navy,
                 .minButton = true,
                 .keyPreview = true,
                 .growsToShowControls = false});
  addTitleControls(rpgw);
  addFieldControls(rpgw);
}

void placeRpgwAtStart(Form& rpgw) {
  rpgw.left = 0;
  rpgw.top = 0;
  rpgw.width = rpgwWidth;
  rpgw.height = rpgwHeight;
}

void drawArrowPad(Picture& pad, Command walk, bool enabled) {
  const PadPlace& place = padPlaceOf(walk);
  const int dx = place.dx, dy = place.dy;
  pad.setKeep(true);
  pad.fillRect(0, 0, 32, 32, padFace);
  pad.line(0, 0, 32, 0, 0xFFFFFF);
  pad.line(0, 0, 0, 32, 0xFFFFFF);
  pad.line(32, 0, 32, 32, 0x6A6458);
  pad.line(0, 32, 32, 32, 0x6A6458);
  auto triangle = [&](int shift, Rgb colour) {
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

}  // namespace world
