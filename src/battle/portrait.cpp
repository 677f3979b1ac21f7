#include "battle/portrait.h"

#include <filesystem>

#include "base/files.h"
#include "shell/game.h"

namespace battle {

void drawHeroPortrait(const shell::Game& game, base::Picture& picture) {
  std::filesystem::path dir = game.graDir;
  base::Picture hero =
      base::loadPicture(base::findFile(dir, "hero.ppm").value_or(dir / "hero.ppm"));
  picture.setKeep(true);
  picture.blit(0, 0, hero.width(), hero.height(), hero, 0, 0, base::RasterOp::copy);
  picture.repaint();
}

}  // namespace battle
