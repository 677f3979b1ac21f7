#include "shell/slot_moves.h"

#include <ctime>
#include <iostream>

#include "services/save_files.h"
#include "services/textw.h"
#include "shell/title_screen.h"
#include "shell/title_screen_slots.h"

namespace shell {

namespace {

using Why = services::SlotMoveRefused::Why;

base::Text fullWidth(int n) {
  base::Text out;
  for (char32_t c : base::numText(n)) out += c - U'0' + U'０';
  return out;
}

// The slot the pupil picked in the title's list, or 0 when none is (or the title is gone).
int pickedSlot(world::Game& game, const char* forWhat) {
  auto& rpgw = *game.rpgw;
  if (!rpgw["List1"].visible) {
    services::showMessage(game, {U"冒険の書は、タイトル画面で" + base::fromUtf8(forWhat) + U"。"});
    return 0;
  }
  const int slot = rpgw["List1"].listIndex + 1;
  if (slot < 1 || slot > 8) {
    services::showMessage(game, {U"冒険の書をえらんでください。"});
    return 0;
  }
  return slot;
}

void tellRefusal(world::Game& game, const services::SlotMoveRefused& refused, bool exporting) {
  std::cerr << "mirukadora: the slot cannot be " << (exporting ? "exported" : "imported") << ": "
            << refused.what() << "\n";
  services::showMessage(game, slotMoveRefusalPages(refused, exporting));
}

}  // namespace

std::vector<base::Text> slotMoveRefusalPages(const services::SlotMoveRefused& refused,
                                             bool exporting) {
  base::Text reason;
  switch (refused.why()) {
    case Why::empty:
      reason = U"この冒険の書には、まだ冒険がありません。";
      break;
    case Why::unreadable:
    case Why::badFile:
      reason = reasonInWords(refused);
      break;
    case Why::notAnArchive:
      reason = U"ミルカドラの冒険の書のファイルではないか、こわれています。";
      break;
    case Why::newerFormat:
      reason = U"新しいミルカドラで書き出されたファイルです。ミルカドラを新しくしてください。";
      break;
    case Why::notPutInPlace:
      reason = U"冒険の書をしまえませんでした。";
      break;
  }
  base::Text where = base::fromUtf8(refused.file());
  if (refused.line() > 0) where += U" の " + base::numText(refused.line()) + U" 行目";
  return {exporting ? U"冒険の書を書き出せません" : U"冒険の書を読み込めません", reason,
          where + U"。",
          exporting ? U"ほかの冒険の書をえらんでください。" : U"冒険の書は、前のままです。"};
}

base::Text replaceAdventureQuestion(int slot, const base::Text& hero, const base::Text& incoming) {
  return U"冒険の書" + fullWidth(slot) + U"の「" + hero + U"」の冒険を、「" + incoming +
         U"」の冒険でおきかえますか？";
}

base::Text slotImportedText(int slot, const base::Text& hero) {
  return U"冒険の書" + fullWidth(slot) + U"に「" + hero + U"」の冒険を読み込みました。";
}

std::optional<ExportedSlot> exportPickedSlot(world::Game& game) {
  const int slot = pickedSlot(game, "書き出します");
  if (!slot) return std::nullopt;
  try {
    ExportedSlot out;
    out.bytes = services::exportSlot(game, slot, static_cast<std::int64_t>(std::time(nullptr)));
    out.fileName =
        services::slotArchiveFileName(services::slotHeroName(game, slot), game.clock.localTime());
    return out;
  } catch (const services::SlotMoveRefused& refused) {
    tellRefusal(game, refused, true);
    return std::nullopt;
  }
}

void importIntoPickedSlot(world::Game& game, const std::string& bytes,
                          const std::string& shownName) {
  const int slot = pickedSlot(game, "読み込みます");
  if (!slot) return;
  try {
    auto moved = services::readSlotArchive(bytes, shownName, slot);
    const base::Text there = services::slotHeroName(game, slot);
    if (!there.empty() &&
        !services::askYesNo(game, replaceAdventureQuestion(slot, there, moved.heroName),
                            U"おきかえます。", U"やめました。冒険の書は、前のままです。"))
      return;
    services::putSlotInPlace(game, slot, moved, game.clock.localTime());
    services::showMessage(game, {slotImportedText(slot, moved.heroName)});
  } catch (const services::SlotMoveRefused& refused) {
    tellRefusal(game, refused, false);
  }
  // The list shows the slot as it now is, and the choice starts again from it.
  auto problem = titleSlotProblem(game, slot);
  game.slotNames[slot] = problem ? services::unreadableSlot : services::readSlotLabel(game, slot);
  (*game.rpgw)["List1"].items[static_cast<std::size_t>(slot - 1)] = slotRow(game, slot);
  clearChoice(game);
}

}  // namespace shell
