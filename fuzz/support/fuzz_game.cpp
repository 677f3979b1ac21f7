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

FuzzGame::FuzzGame(FuzzInput& in) : windows(in, sharedInstall().appDir()), random(in) {
  windows.showMain(*game.rpgw);
}

}  // namespace fuzzing
