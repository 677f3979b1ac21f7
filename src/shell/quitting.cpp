#include "shell/quitting.h"

#include "shell/endw.h"
#include "shell/message_window.h"
#include "shell/rpgw.h"
#include "sound/sound.h"

namespace shell {

void quitCommand(Game& game) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  if (game.gameCleared == 1) {
    game.messageText[1] = U"お疲れさまでしたこれでゲームを終了しますか？";
    game.messageText[9] = U"それでは終了します。";
    game.messageText[10] = U"それではもうしばらくお楽しみください。";
    askYesNo(game, 1);
    // Only this question ends the game: a はい given to a villager earlier must not.
    if (game.yesNoAnswer == 1) endGame(game);
  } else {
    Endw endw(game);
    game.windows.runModal(endw);
  }
  game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

void endGame(Game& game) {
  game.windows.helpQuit();
  sound::closeSound(game);
  game.windows.endProgram();
}

void closeRequest(Game& game, int reason) {
  // Whichever window is asked, the whole program ends, and nothing is saved.
  if (reason == base::closeByUser || reason == base::closeByTaskManager) endGame(game);
}

void helpButton(Game& game) {
  game.fieldPaused = -1;
  game.windows.helpContents();
  if ((*game.rpgw)["button1"].enabled) game.rpgw->setFocus("button1");
}

void startUpSound(Game& game) {
  if (sound::initSound(game)) {
    sound::loadWave(game, game.soundDir + "open.wav", 1);
    sound::playWave(game, 1, -1);
  } else {
    game.soundOff = -1;
  }
}

void resizeSound(Game& game, bool moved) {
  if (game.waveSession == 0) return;
  if (moved) {
    sound::playWave(game, 1, -1);
  } else {
    sound::stopChannel(game, 1);
  }
}

}  // namespace shell
