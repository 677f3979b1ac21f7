#include "shell/title_screen.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "base/cp932.h"
#include "base/data_error.h"
#include "maps/drawing.h"
#include "maps/map_file.h"
#include "services/learning_log.h"
#include "services/play_settings.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "services/save_folder.h"
#include "services/slot_pairs.h"
#include "services/textw.h"
#include "shell/adventure.h"
#include "shell/okw.h"
#include "shell/title_screen_slots.h"
#include "world/master_tables.h"
#include "world/rpgw.h"
#include "world/rpgw_layout.h"

namespace shell {

namespace {

const base::Text noQuote = U"名前に「\"」は使えません。";

bool isBlank(char32_t c) {
  return c == U' ' || c == U'\u3000';
}

void tellAboutName(world::Game& game, const base::Text& why) {
  services::showMessage(game, {why});
  game.rpgw->setFocus("Text1");
}

void showSlotRow(world::Game& game, int slot, const base::Text& text) {
  auto& list = (*game.rpgw)["List1"];
  if (slot >= 1 && slot <= static_cast<int>(list.items.size())) list.items[slot - 1] = text;
}

}  // namespace

const base::Text notRecorded = U"未登録";

base::Text nameRefusal(world::Game& game) {
  const base::Text& name = (*game.rpgw)["Text1"].text;
  if (game.selectedSlot < 1) return U"冒険の書をえらんでください。";
  if (std::all_of(name.begin(), name.end(), isBlank)) return U"名前を入れてください。";
  // The slot list tells an empty slot and an unreadable one by these labels, so a hero of either
  // name would be lost.
  if (name == notRecorded) return U"「未登録」は名前に使えません。";
  if (name == services::unreadableSlot) return U"「読めない記録」は名前に使えません。";
  return base::Text();
}

void clearChoice(world::Game& game) {
  auto& rpgw = *game.rpgw;
  if (game.selectedSlot >= 1 && game.selectedSlot <= 8) {
    showSlotRow(game, game.selectedSlot, slotRow(game, game.selectedSlot));
  }
  rpgw["Text1"].text.clear();
  rpgw["ok"].visible = false;
  rpgw.setFocus("List1");
}

void tellUnreadableSlot(world::Game& game, int slot, const base::DataError& error) {
  std::cerr << "mirukadora: slot " << slot << " cannot be read: " << error.what() << "\n";
  services::showMessage(game, unreadableSlotPages(slot, error));
}

void startUp(world::Game& game) {
  auto& rpgw = *game.rpgw;
  // Two copies saving into one folder would mix their slots: the folder is the one to lock.
  std::string appDir = game.windows.programDirectory();
  if (appDir.empty() || appDir.back() != '/') appDir += '/';
  std::string saveDir = game.saveDir.empty() ? appDir + "DATA1/" : game.saveDir;
  if (saveDir.back() != '/') saveDir += '/';
  std::error_code made;
  std::filesystem::create_directories(saveDir, made);
  if (made) {
    game.windows.refuseToStart(U"冒険の書をしまう場所が作れません。",
                               "the save folder " + saveDir + " cannot be made: " + made.message());
  }
  if (game.windows.anotherInstanceRunning(saveDir)) {
    game.windows.refuseToStart(U"ミルカドラはもう起動しています。",
                               "the game is already running with the save slots in " + saveDir);
  }
  game.saveDir = saveDir;

  world::placeRpgwAtStart(rpgw);
  rpgw.caption = U"ミルカドラ";

  game.appDir = appDir;
  if (::chdir(game.appDir.c_str()) != 0) {
    throw base::DataError(game.appDir, 0, "the program's directory cannot be entered");
  }

  loadMasterTables(game);
  // Saves cut off when an earlier run was killed are finished before any slot is shown. A record
  // that cannot be trusted leaves its slot unreadable, and the slot says so below.
  services::repairSlots(game.saveDir);
  // A player's own save folder starts with the shipped slots.
  services::seedSaveFolder(game.dataDir, game.saveDir);
  maps::loadFieldSheets(game);
  rpgw["titleBanner"].picture = base::loadPicture(game.graDir + "title.ppm");

  auto& list = rpgw["List1"];
  list.items.clear();
  for (int k = 1; k <= 8; ++k) {
    auto problem = titleSlotProblem(game, k);
    if (problem)
      std::cerr << "mirukadora: warning: slot " << k << " cannot be read: " << problem->what()
                << "\n";
    game.slotNames[k] = problem ? services::unreadableSlot : services::readSlotLabel(game, k);
    list.items.push_back(slotRow(game, k));
  }
  // Where the adventures go, when it is not where the player would look for them.
  auto& note = rpgw[world::titleSaveFolderNote];
  note.caption = saveFolderNote(game);
  note.visible = !note.caption.empty();

  for (int m = 1; m <= 34; ++m) {
    game.random.reseed();
    game.monsterProblemSet[m] = static_cast<world::I2>(static_cast<int>(10 * game.random.next()));
  }

  calibrateDelay(game);
  resetMapState(game);
  services::startUpSound(game);
}

namespace {

// A slot that goes on plays as it was begun: the level and the problem count show what it keeps,
// and cannot be changed for it, and its review stays as it was. An empty slot lets the player
// choose them.
void showPlaySettings(world::Game& game, bool empty) {
  auto& rpgw = *game.rpgw;
  std::optional<services::PlaySettings> kept;
  if (!empty) kept = services::readPlaySettings(game, game.selectedSlot);
  const char* const options[] = {"Option3", "Option2", "Option1"};
  for (const char* o : options) rpgw[o].enabled = !kept;
  rpgw["HScroll1"].enabled = !kept;
  // The review goes on as the slot was begun; a slot that keeps no settings takes this run's.
  game.review.on = kept ? kept->review : game.reviewAsked;
  if (!kept) return;
  for (int d = 1; d <= 3; ++d) rpgw[options[d - 1]].value = d == kept->difficulty;
  rpgw["HScroll1"].scrollValue = kept->problemCount;
}

}  // namespace

void pickSlot(world::Game& game) {
  auto& rpgw = *game.rpgw;
  auto& list = rpgw["List1"];
  if (list.listIndex < 0) return;
  // A name the player typed before choosing the slot stays; one that a stored slot put there goes.
  base::Text typed = rpgw["Text1"].text;
  if (game.selectedSlot >= 1 && game.selectedSlot <= 8 &&
      typed == game.slotNames[game.selectedSlot])
    typed.clear();
  game.selectedSlot = static_cast<world::I2>(list.listIndex + 1);
  // An empty slot waits for a name (the one typed already, if any); its label is not one, nor is
  // an unreadable slot's.
  const base::Text& label = game.slotNames[game.selectedSlot];
  bool empty = label == notRecorded;
  bool unreadable = label == services::unreadableSlot;
  showPlaySettings(game, empty || unreadable);
  rpgw[world::titleProgressButton].visible = !empty && !unreadable;
  rpgw["Text1"].text = unreadable ? base::Text() : empty ? typed : label;
  rpgw["ok"].visible = true;
  rpgw.setFocus("Text1");
}

void acceptName(world::Game& game) {
  auto& rpgw = *game.rpgw;
  // The slot highlighted with the arrow keys is the one the player means.
  if (rpgw["List1"].listIndex >= 0 && rpgw["List1"].listIndex + 1 != game.selectedSlot)
    pickSlot(game);
  const int slot = game.selectedSlot;
  if (slot >= 1 && slot <= 8 && game.slotNames[slot] == services::unreadableSlot) {
    auto problem = titleSlotProblem(game, slot);
    if (problem) {
      tellUnreadableSlot(game, slot, *problem);
      clearChoice(game);
      return;
    }
    // Mended while the title waited: the slot is read again, as at the start.
    game.slotNames[slot] = services::readSlotLabel(game, slot);
    showSlotRow(game, slot, slotRow(game, slot));
    pickSlot(game);
    return;
  }
  base::Text why = nameRefusal(game);
  if (!why.empty()) {
    tellAboutName(game, why);
    return;
  }
  base::Text& name = rpgw["Text1"].text;
  base::Text shown = name;
  // The name of an adventure always has an even length.
  if (name.size() % 2 == 1) name += U' ';
  showSlotRow(game, game.selectedSlot, shown);
  // Told before play: an adventure that cannot be kept is the player's to choose.
  if (!saveFolderWritable(game)) services::showMessage(game, unwritableSaveFolderPages(game));
  Okw okw(game);
  game.windows.runModal(okw);
}

world::I2 encounterStepsFor(int scrollValue) {
  return static_cast<world::I2>(5 + 2 * (10 - scrollValue));
}

namespace {

// The character as a save file gives it back, or 0 when it cannot be kept. The code page holds
// some signs only under another code point (the wave dash, the minus sign, the cent sign): they
// come back as their full-width twins, which look the same, so the name takes the twin at once.
// A sign that would come back as a plain letter of another shape (the yen sign as a backslash)
// is refused.
char32_t storableChar(char32_t c) {
  if (c == U'"' || c < U' ') return 0;
  base::Text back;
  try {
    back = base::decodeCp932(base::encodeCp932(base::Text(1, c), "name"), "name");
  } catch (const base::DataError&) {
    return 0;
  }
  if (back.size() != 1) return 0;
  if (back[0] == c || back[0] >= 0x80) return back[0];
  return 0;
}

}  // namespace

base::Text storableName(const base::Text& name) {
  base::Text out;
  for (char32_t c : name) {
    if (char32_t kept = storableChar(c)) out += kept;
  }
  return base::left(out, 8);
}

void nameKeyPress(world::Game& game, int& keyAscii) {
  if (keyAscii != '"') return;
  keyAscii = 0;
  tellAboutName(game, noQuote);
}

void nameEdited(world::Game& game) {
  base::Text& text = (*game.rpgw)["Text1"].text;
  base::Text kept = storableName(text);
  if (kept == text) return;
  // Only twins taken for what was typed: nothing was refused, so there is nothing to tell.
  if (kept.size() == text.size()) {
    text = kept;
    return;
  }
  bool quote = text.find(U'"') != base::Text::npos;
  text = kept;
  tellAboutName(game, quote ? noQuote : U"その文字は名前に使えません。");
}

}  // namespace shell
