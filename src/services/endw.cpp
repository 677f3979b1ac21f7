#include "services/endw.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "services/endw_layout.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "services/textw.h"
#include "world/rpgw.h"

namespace services {

namespace {

// What the system said about a file it would not write, in the player's words, and what to do
// about it.
struct WriteProblem {
  base::Text why;
  base::Text whatToDo;
};

WriteProblem writeProblem(const std::string& problem) {
  auto said = [&](int error) {
    const std::string text = std::strerror(error);
    return problem.size() >= text.size() &&
           problem.compare(problem.size() - text.size(), text.size(), text) == 0;
  };
  const base::Text again = U"もう一度記録してください。";
  if (said(ENOSPC) || said(EDQUOT) || said(EFBIG))
    return {U"ディスクがいっぱいです。", U"ディスクに空きを作ってから、" + again};
  if (said(EACCES) || said(EPERM) || said(EROFS))
    return {U"このフォルダーには書きこめません。",
            U"このフォルダーに書きこめるようにしてから、" + again};
  if (said(EISDIR) || said(ENOTEMPTY) || said(EEXIST))
    return {U"同じ名前のフォルダーがあります。", U"そのフォルダーを動かしてから、" + again};
  return {base::Text(), U"フォルダーをたしかめてから、" + again};
}

// The player learns where the slot is kept, which file could not be written, why, and what to
// do; play goes on, so that they can try again or quit without saving. The folder is named whole,
// its names kept whole on the lines; the system's own words go to the terminal for the teacher.
void tellSaveFailure(world::Game& game, const SaveFailure& failure) {
  std::cerr << "mirukadora: " << failure.what() << "\n";
  const base::Text folder = base::fromUtf8(slotFolder(game));
  const base::Text file = base::fromUtf8(std::filesystem::path(failure.file()).filename().string());
  const WriteProblem problem = writeProblem(failure.problem());
  std::vector<base::Text> pages;
  if (failure.partly()) {
    pages.push_back(U"記録がとちゅうまでしかできませんでした。");
    pages.push_back(U"冒険の書をしまうフォルダー " + folder + U" の " + file +
                    U" を置きかえられません。" + problem.why);
    pages.push_back(problem.whatToDo);
    pages.push_back(U"記録せずに終了しても、つぎに始めるときに記録の続きをします。");
  } else {
    pages.push_back(U"記録できませんでした。前の記録はそのまま残っています。");
    pages.push_back(U"冒険の書をしまうフォルダー " + folder + U" の " + file +
                    U" に書きこめません。" + problem.why);
    pages.push_back(problem.whatToDo);
    pages.push_back(U"記録せずに終了することもできます。");
  }
  showMessage(game, pages);
}

}  // namespace

Endw::Endw(world::Game& game) : Form("endw"), game_(game) {
  layOutEndw(*this);
}

void Endw::load() {
  placeEndw(*this, *game_.rpgw);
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
    // A partly written save counts too: the hero's file is already new, so the values kept in the
    // game must match it.
    if (save() != Saved::nothing) {
      // What SAVE<k>.DAT now holds: the gold a defeat returns to, and the slot's name.
      game_.goldAtSave = game_.heroGold;
      // Guards the index, as only slots 1 to 8 have their name updated here.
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
