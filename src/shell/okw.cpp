#include "shell/okw.h"

#include "services/adventure_id.h"
#include "services/class_setting.h"
#include "services/learning_log.h"
#include "services/play_settings.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "shell/okw_layout.h"
#include "shell/pupilw.h"
#include "shell/title_screen.h"
#include "world/rpgw.h"

namespace shell {

namespace {

// What OK starts: the slot and the name, and whether the adventure is new or goes on.
base::Text whatStarts(const world::Game& game) {
  int slot = game.selectedSlot;
  if (slot < 1 || slot > 8) return base::Text();
  base::Text book = U"冒険の書 " + base::numText(slot);
  const base::Text& stored = game.slotNames[static_cast<std::size_t>(slot)];
  if (stored != notRecorded) return book + U" の「" + stored + U"」の冒険を続けます";
  base::Text name = (*game.rpgw)["Text1"].text;
  // The blank that evens the name's length is no part of what the player typed.
  if (!name.empty() && name.back() == U' ') name.pop_back();
  return book + U" に「" + name + U"」で新しい冒険を始めます";
}

// What the slot keeps of the adventure about to start: a new game makes its adventure ID and asks
// for the pupil when the class wants it; a slot that goes on keeps its own, and one saved before
// slots kept them gets an adventure ID now.
services::PlaySettings settingsToKeep(world::Game& game, int slot, int difficulty) {
  services::PlaySettings s{difficulty, game.problemCount, "", "", game.review.on};
  if (slot != 0) {
    if (auto kept = services::readPlaySettings(game, game.selectedSlot, false)) {
      s.adventureId = kept->adventureId;
      s.pupilId = kept->pupilId;
    }
  } else if (const auto& setting = services::classSetting(); setting && setting->askPupilId) {
    s.pupilId = askPupilId(game, *setting);
  }
  if (s.adventureId.empty()) s.adventureId = services::newAdventureId();
  return s;
}

}  // namespace

Okw::Okw(world::Game& game) : Form("okw"), game_(game) {
  layOutOkw(*this);
  (*this)["Label1"].caption = whatStarts(game);
}

void Okw::load() {
  placeOkw(*this, *game_.rpgw);
}

void Okw::click(const std::string& control) {
  if (control == "Command1") startAdventure();
  if (control == "Command2") cancel();
}

void Okw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

void Okw::cancel() {
  close();
  clearChoice(game_);
}

void Okw::startAdventure() {
  if (!nameRefusal(game_).empty()) return;
  auto& rpgw = *game_.rpgw;
  close();
  game_.heroName = rpgw["Text1"].text;
  // Picking the slot showed what it keeps in the controls and locked them, so they hold the
  // settings to play with either way.
  const int problemCount = rpgw["HScroll1"].scrollValue;
  const int difficulty = rpgw["Option1"].value ? 3 : rpgw["Option2"].value ? 2 : 1;
  int slot = game_.slotNames[game_.selectedSlot] != notRecorded ? game_.selectedSlot : 0;
  game_.encounterSteps = encounterStepsFor(problemCount);
  game_.problemCount = static_cast<world::I2>(problemCount);
  if (slot == 0) {
    // The template comes with the game: if it cannot be read, the game's data is broken.
    services::readSlot(game_, 0);
  } else {
    try {
      services::readSlot(game_, slot);
    } catch (const base::DataError& error) {
      game_.slotNames[slot] = services::unreadableSlot;
      tellUnreadableSlot(game_, slot, error);
      clearChoice(game_);
      return;
    }
  }
  // A new adventure gets a log of its own; the settings are kept for whenever the slot goes on.
  if (slot == 0) services::startNewLog(game_, game_.selectedSlot);
  const services::PlaySettings settings = settingsToKeep(game_, slot, difficulty);
  game_.adventureId = settings.adventureId;
  game_.pupilId = settings.pupilId;
  services::writePlaySettings(game_, game_.selectedSlot, settings);
  rpgw[world::titleSaveFolderNote].visible = false;
  beginAdventure(game_, difficulty);
}

}  // namespace shell
