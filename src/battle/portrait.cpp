#include "battle/portrait.h"

#include "world/game.h"

namespace battle {

void drawHeroPortrait(world::Game& game, base::Picture& picture) {
  const base::Picture& hero = game.pictures.sheet(game.graDir, "hero.ppm");
  picture.setKeep(true);
  picture.blit(0, 0, hero.width(), hero.height(), hero, 0, 0, base::RasterOp::copy);
  picture.repaint();
}

base::Control withHeroPortrait(base::Control box, world::Game& game) {
  drawHeroPortrait(game, box.picture);
  return box;
}

}  // namespace battle
