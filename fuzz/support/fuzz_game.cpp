/*
 * Gives a fuzz run its files and its starting state. The files live in one install shared by the
 * whole process, where a FileSwap keeps the input's bytes in place for its own lifetime. The state
 * comes from one prototype game, loaded once and then copied into the game being started.
 */
#include "support/fuzz_game.h"

#include <filesystem>

namespace fuzzing {

testing_support::TempInstall& sharedInstall() {
  static testing_support::TempInstall install;
  return install;
}

FileSwap::FileSwap(std::string relative, const std::string& bytes)
    : relative_(std::move(relative)),
      existed_(std::filesystem::exists(sharedInstall().dir() / relative_)) {
  if (existed_) shipped_ = sharedInstall().read(relative_);
  sharedInstall().writeBytes(relative_, bytes);
}

FileSwap::~FileSwap() {
  if (existed_) {
    sharedInstall().writeBytes(relative_, shipped_);
  } else {
    sharedInstall().remove(relative_);
  }
}

void FuzzGame::startUp() {
  struct Prototype {
    Prototype() : game(none) { game.game.rpgw->load(); }
    // Declared before game, whose windows and dice keep a reference to it.
    FuzzInput none{std::string_view{}};
    FuzzGame game;
  };
  // Should the load throw, the static stays unbuilt and the next call tries again.
  static Prototype first;
  const world::Game& from = first.game.game;
  // Only the GameState part is assigned; what the session holds outside it stays this game's own.
  static_cast<world::GameState&>(game) = static_cast<const world::GameState&>(from);
  const base::Form& main = *from.rpgw;
  base::Form& to = *game.rpgw;
  to.caption = main.caption;
  to.left = main.left;
  to.top = main.top;
  to.width = main.width;
  to.height = main.height;
  to.backColor = main.backColor;
  to.controlBox = main.controlBox;
  to.maxButton = main.maxButton;
  to.minButton = main.minButton;
  to.keyPreview = main.keyPreview;
  to.minimised = main.minimised;
  // In place: the game may keep references to the main window's controls.
  auto& controls = to.controls();
  for (std::size_t k = 0; k < main.controls().size(); ++k) {
    if (k < controls.size()) {
      *controls[k] = *main.controls()[k];
    } else {
      to.add(*main.controls()[k]);
    }
  }
  to.noteFocus(main.focus());
}

FuzzGame::FuzzGame(FuzzInput& in) : windows(in, sharedInstall().appDir()), random(in) {
  windows.showMain(*game.rpgw);
}

}  // namespace fuzzing
