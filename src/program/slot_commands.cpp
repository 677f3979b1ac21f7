#include "program/slot_commands.h"

#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include "base/clock.h"
#include "base/files.h"
#include "services/save_folder.h"
#include "services/slot_pairs.h"
#include "services/slot_transfer.h"
#include "shell/slot_moves.h"

namespace program {

namespace {

void tell(std::ostream& to, const std::vector<base::Text>& pages) {
  for (const auto& page : pages) to << base::toUtf8(page) << "\n";
}

int exportSlot(const SlotCommand& command, const world::GameState& state, std::ostream& out) {
  const std::string bytes =
      services::exportSlot(state, command.slot, static_cast<std::int64_t>(std::time(nullptr)));
  base::StagedFile file(command.file, bytes);
  if (file.failed() || !file.commit())
    throw services::SlotMoveRefused(
        services::SlotMoveRefused::Why::notPutInPlace,
        base::DataError(command.file.string(), 0, "the file cannot be written: " + file.problem()));
  out << "冒険の書" << command.slot << "の「"
      << base::toUtf8(services::slotHeroName(state, command.slot)) << "」の冒険を "
      << command.file.string() << " に書き出しました。\n";
  return 0;
}

int importSlot(const SlotCommand& command, const world::GameState& state, std::istream& in,
               std::ostream& out) {
  std::string why;
  auto bytes = base::readWholeFile(command.file, &why);
  if (!bytes)
    throw services::SlotMoveRefused(services::SlotMoveRefused::Why::notAnArchive,
                                    base::DataError(command.file.string(), 0, why));
  auto moved = services::readSlotArchive(*bytes, command.file.string(), command.slot);
  const base::Text there = services::slotHeroName(state, command.slot);
  if (!there.empty()) {
    out << base::toUtf8(shell::replaceAdventureQuestion(command.slot, there, moved.heroName))
        << " (y/n) " << std::flush;
    std::string answer;
    std::getline(in, answer);
    if (answer != "y" && answer != "yes" && answer != "はい") {
      out << "やめました。冒険の書は、前のままです。\n";
      return 1;
    }
  }
  base::SystemClock clock;
  services::putSlotInPlace(state, command.slot, moved, clock.localTime());
  out << base::toUtf8(shell::slotImportedText(command.slot, moved.heroName)) << "\n";
  return 0;
}

}  // namespace

int runSlotCommand(const SlotCommand& command, const std::filesystem::path& saveFolder,
                   const std::filesystem::path& shippedSlots, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  std::error_code made;
  std::filesystem::create_directories(saveFolder, made);
  // A game playing on the folder may be saving: the slot waits until it has ended.
  base::FileLock lock(saveFolder / "mirukadora.lock");
  if (made) {
    err << "冒険の書をしまう場所が作れません。\nmirukadora: the save folder " << saveFolder.string()
        << " cannot be made: " << made.message() << "\n";
    return 1;
  }
  if (!lock.held()) {
    err << "ミルカドラが、この冒険の書のフォルダーで遊ばれています。終わってから、もう一度ためし"
           "てください。\nmirukadora: the save folder "
        << saveFolder.string() << " is in use by a running game\n";
    return 1;
  }
  auto state = std::make_unique<world::GameState>();
  state->saveDir = saveFolder.string();
  try {
    services::repairSlots(saveFolder);
    services::seedSaveFolder(shippedSlots, saveFolder);
  } catch (const base::DataError& e) {
    err << "冒険の書をしまう場所に、ミルカドラの冒険の書を入れられません。\nmirukadora: "
        << e.what() << "\n";
    return 1;
  }
  try {
    return command.importing ? importSlot(command, *state, in, out)
                             : exportSlot(command, *state, out);
  } catch (const services::SlotMoveRefused& refused) {
    tell(err, shell::slotMoveRefusalPages(refused, !command.importing));
    err << "mirukadora: slot " << command.slot << " cannot be "
        << (command.importing ? "imported from " : "exported to ") << command.file.string() << ": "
        << refused.what() << "\n";
    return 1;
  }
}

}  // namespace program
