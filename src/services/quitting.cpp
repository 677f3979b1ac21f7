#include "services/quitting.h"

#include "services/endw.h"
#include "services/textw.h"
#include "sound/sound.h"
#include "world/rpgw.h"

namespace services {

namespace {

const base::Text endingReply = U"それでは終了します。";
const base::Text goingOnReply = U"それではもうしばらくお楽しみください。";

// Asks whether to end without saving. The question may open over a message window of its own,
// which keeps its pages and answer.
bool playerEndsWithoutSaving(world::Game& game) {
  game.closeQuestionOpen = true;
  bool ends = false;
  try {
    ends = askYesNo(game, U"記録しないで終了しますか？", endingReply, goingOnReply);
  } catch (...) {
    game.closeQuestionOpen = false;
    throw;
  }
  game.closeQuestionOpen = false;
  return ends;
}

}  // namespace

void quitCommand(world::Game& game) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  if (game.gameCleared == 1) {
    if (askYesNo(game, U"お疲れさまでしたこれでゲームを終了しますか？", endingReply,
                 goingOnReply)) {
      endGame(game);
    }
  } else {
    Endw endw(game);
    game.windows.runModal(endw);
  }
  game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

void endGame(world::Game& game) {
  game.windows.helpQuit();
  sound::closeSound(game.sound);
  game.windows.endProgram();
}

void closeRequest(world::Game& game, int reason) {
  if (reason == base::closeByCode) return;
  // Whichever window is asked, the whole program ends and nothing is saved. A player who closes a
  // window during an adventure may have hit the close box by mistake, so they are asked first; the
  // system's requests and the title screen, where nothing can be lost, end at once.
  bool adventure = game.rpgw->view.offers(world::Command::quit);
  if (reason == base::closeByUser && adventure) {
    if (game.closeQuestionOpen || !playerEndsWithoutSaving(game)) return;
  }
  endGame(game);
}

void startUpSound(world::Game& game) {
  if (sound::initSound(game.sound, game.windows)) {
    sound::loadWave(game.sound, game.soundDir + "open.wav", 1);
    sound::playWave(game.sound, 1, -1);
  } else {
    game.sound.off = true;
  }
}

void resizeSound(world::Game& game, bool moved) {
  if (game.sound.session == 0) return;
  if (moved) {
    sound::playWave(game.sound, 1, -1);
  } else {
    sound::stopChannel(game.sound, 1);
  }
}

}  // namespace services
