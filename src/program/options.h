// The game's command line, read before any window exists: --help, --version and a wrong option
// are answered on a machine without a display as well.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <ostream>

#include "program/slot_commands.h"

namespace program {

struct Options {
  bool exitAtTitle = false;
  int scale = 0;                     // --scale, 0 when not given
  bool review = false;               // --review: a new adventure brings missed problems back
  std::filesystem::path saveFolder;  // --save-dir (or --data-dir), empty when not given
  std::filesystem::path dataFolder;  // --data, empty when not given
  // --export-slot K FILE or --import-slot K FILE: the slot is moved and the program ends.
  std::optional<SlotCommand> slotCommand;
  std::filesystem::path classFile;  // --class, empty when not given
};

// The options, or the status the program ends with at once: 0 after --help or --version (printed
// on out), 2 after a wrong command line (named on err).
struct CommandLine {
  std::optional<Options> options;
  int status = 0;
};

// arguments: the whole command line, the program's name first.
CommandLine readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace program
