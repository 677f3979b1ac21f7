#include "services/endw.h"

#include "base/control_table.h"
#include "services/message_window.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "world/rpgw.h"

namespace services {

namespace {

constexpr base::Rgb blue = base::fromBgr(0x800000);

base::Control onBlue(base::Control c) {
  c.foreColor = 0xFFFFFF;
  return c;
}

// The player learns which file could not be written and that play goes on, so that they can try
// again (after freeing the disk, say) or quit without saving.
void tellSaveFailure(world::Game& game, const SaveFailure& failure) {
  base::Text file = base::fromUtf8(failure.file());
  base::Text first, last;
  if (failure.partly()) {
    first = U"記録がとちゅうまでしかできませんでした。";
    last = U"宝箱の記録が前のままです。もう一度記録してください。";
  } else {
    first = U"記録できませんでした。前の記録はそのまま残っています。";
    last = U"もう一度記録するか、記録せずに終了してください。";
  }
  showMessage(game, {first, file + U" に書きこめません。", base::fromUtf8(failure.what()), last});
}

}  // namespace

Endw::Endw(world::Game& game) : Form("endw"), game_(game) {
  caption = U"終了";
  controlBox = false;
  backColor = blue;
  width = 2070;
  height = 2400;
  add(onBlue(base::optionButton("Option1", U"記録して終了", 120, 120, 1815, 375))).value = true;
  add(onBlue(base::optionButton("Option2", U"記録だけする", 120, 720, 1815, 375)));
  add(onBlue(base::optionButton("Option3", U"記録せず終了", 120, 1320, 1815, 375)));
  add(base::button("Command1", U"OK", 120, 1920, 855, 375));
  add(base::button("Command2", U"ｷｬﾝｾﾙ", 1080, 1920, 855, 375)).isCancel = true;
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
  if ((*this)["Option1"].value) {
    if (save() == Saved::whole) endGame(game_);
    close();
  } else if ((*this)["Option2"].value) {
    if (save() != Saved::nothing) {
      // What SAVE<k>.DAT now holds: the gold a defeat returns to, and the slot's name.
      game_.goldAtSave = game_.heroGold;
      if (game_.selectedSlot >= 1 && game_.selectedSlot <= 8)
        game_.slotNames[game_.selectedSlot] = game_.heroName;
    }
    close();
  } else if ((*this)["Option3"].value) {
    endGame(game_);
  }
}

Endw::Saved Endw::save() {
  try {
    saveGame(game_, base::numText(game_.selectedSlot));
  } catch (const SaveFailure& failure) {
    tellSaveFailure(game_, failure);
    return failure.partly() ? Saved::hero : Saved::nothing;
  }
  return Saved::whole;
}

void Endw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

}  // namespace services
