// What the player asks of the field: a step four ways, the two bags, the crests, examining, the
// map, help, quitting and the 成績 window. Buttons, keys and a bot all send these; the field acts
// on them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace world {

enum class Command {
  walkLeft,
  walkRight,
  walkUp,
  walkDown,
  map,
  foodBag,
  itemBag,
  crests,
  examine,
  quit,
  help,
  progress
};

inline constexpr int commandCount = 12;

// The main window's control that offers each command: an arrow pad or a button.
inline constexpr std::array<const char*, commandCount> commandControls{
    "button1",   // walkLeft
    "button2",   // walkRight
    "button3",   // walkUp
    "button4",   // walkDown
    "Command1",  // map: 地図
    "Command2",  // foodBag: 食べ物
    "Command3",  // itemBag: 持ち物
    "Command4",  // crests: 紋章
    "Command5",  // examine: 調べる
    "Command6",  // quit: 終了
    "Command7",  // help: Help
    "Command8",  // progress: 成績
};

constexpr const char* controlOf(Command c) {
  return commandControls[static_cast<std::size_t>(c)];
}

// The command a click on the named control sends, if it sends one.
constexpr std::optional<Command> commandOfControl(std::string_view control) {
  for (int c = 0; c < commandCount; ++c)
    if (control == commandControls[static_cast<std::size_t>(c)]) return static_cast<Command>(c);
  return std::nullopt;
}

constexpr bool isWalk(Command c) {
  return c == Command::walkLeft || c == Command::walkRight || c == Command::walkUp ||
         c == Command::walkDown;
}

}  // namespace world
