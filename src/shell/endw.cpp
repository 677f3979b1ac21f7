/*
 * Shows the modal quit dialog and carries out the option chosen in it. OK reads the three option
 * buttons and saves, ends the program or does both, while the cancel button closes the window with
 * nothing done. Both options that end the program go through endGame, the same exit that
 * quitCommand and closeRequest use.
 */
#include "shell/endw.h"

#include "base/control_table.h"
#include "shell/quitting.h"
#include "shell/rpgw.h"
#include "shell/save_files.h"

namespace shell {

namespace {

// In BGR order the high byte is blue, so 0x800000 is red 0, green 0, blue 128.
constexpr base::Rgb blue = base::fromBgr(0x800000);

base::Control onBlue(base::Control c) {
  c.foreColor = 0xFFFFFF;
  return c;
}

}  // namespace

Endw::Endw(Game& game) : Form("endw"), game_(game) {
  caption = U"終了";
  controlBox = false;
  backColor = blue;
  width = 2070;
  height = 2400;
  add(onBlue(base::optionButton("Option1", U"記録して終了", 120, 120, 1815, 375))).value = true;
  add(onBlue(base::optionButton("Option2", U"記録だけする", 120, 720, 1815, 375)));
  add(onBlue(base::optionButton("Option3", U"記録せず終了", 120, 1320, 1815, 375)));
  add(base::button("Command1", U"OK", 120, 1920, 855, 375));
  add(base::button("Command2", U"ｷｬﾝｾﾙ", 1080, 1920, 855, 375));
}

void Endw::load() {
  const auto& main = *game_.rpgw;
  left = main.left + (main.width - width) / 2;
  top = main.top + (main.height - height) / 2;
}

void Endw::click(const std::string& control) {
  if (control == "Command1") carryOut();
  if (control == "Command2") close();
}

void Endw::carryOut() {
  Text slot = base::numText(game_.selectedSlot);
  if ((*this)["Option1"].value) {
    // Saving comes before ending, so if saveGame throws, endGame is not reached.
    saveGame(game_, slot);
    endGame(game_);
  } else if ((*this)["Option2"].value) {
    game_.goldAtSave = game_.heroGold;
    saveGame(game_, slot);
    // Only slots 1 to 8 have a name to refresh; with selectedSlot 0 the files are written and
    // slotNames stays as it is.
    if (game_.selectedSlot >= 1 && game_.selectedSlot <= 8)
      game_.slotNames[game_.selectedSlot] = game_.heroName;
    close();
  } else if ((*this)["Option3"].value) {
    endGame(game_);
  }
}

void Endw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

}  // namespace shell
