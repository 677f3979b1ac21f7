#include <vector>

#include "battle/battle.h"
#include "battle/story_files.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/effects.h"
#include "world/game.h"
#include "world/item_numbers.h"

namespace battle {

namespace {

using base::Text;

void sayAlone(world::Game& game, const Text& line) {
  services::showMessage(game, {line});
}

}  // namespace

void fightLastMaster(world::Game& game) {
  const std::vector<Text> story = battle::readLastMessages(game);
  const std::size_t last = story.size() - 1;
  sayAlone(game, story[0]);

  loadMonsterFile(game, 4);
  game.monsterSlot = 4;
  for (int p = 6; p <= 10; ++p) {
    game.problemSet = static_cast<world::I2>(p);
    openFight(game);
    // A defeat has already carried the hero to the last village: the master waits for another day.
    if (game.mapChangeDue == game.lastTownMap) return;
    sayAlone(game, story[static_cast<std::size_t>(p - 5)]);
  }

  sayAlone(game, story[6]);
  services::showMessage(game, std::vector<Text>(story.begin() + 7,
                                                story.begin() + static_cast<std::ptrdiff_t>(last)));
  world::playEffect(game, world::Effect::storyEnd);
  // The battle window's labels went with the window; only the field's status lines remain.
  maps::showStatus(game);
  sayAlone(game, story[last]);

  game.itemBag = {};
  for (std::size_t k = 0; k < world::bagAfterLastMaster.size(); ++k)
    game.itemBag[k + 1] = static_cast<world::I2>(world::bagAfterLastMaster[k]);
  battle::readEndingLines(game);
  game.lastMasterBeaten = 1;
}

}  // namespace battle
