// --export-slot and --import-slot: a slot moved to or from a file without a window, so that a
// pupil takes an adventure to another machine or browser and the teacher gets its log.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace program {

struct SlotCommand {
  bool importing = false;
  int slot = 0;
  std::filesystem::path file;
};

// Runs the command on the save folder and returns the program's status: 0 when the slot was
// moved, 1 when it was refused (the reason in the pupil's words and the technical one on err) or
// when the pupil did not want the adventure in the slot replaced (asked on out, answered on in).
// A save folder the game has not yet used is first given the shipped slots, as the game does.
int runSlotCommand(const SlotCommand& command, const std::filesystem::path& saveFolder,
                   const std::filesystem::path& shippedSlots, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace program
