#include "shell/quitting.h"

#include "shell/endw.h"
#include "shell/message_window.h"
#include "shell/rpgw.h"
#include "sound/sound.h"

namespace shell {

namespace {

const Text endingReply = U"それでは終了します。";
const Text goingOnReply = U"それではもうしばらくお楽しみください。";

// Asks whether to end without saving. The question borrows the message window, which may be open
// below it with a message of its own: that message's pages and answer come back untouched.
bool playerEndsWithoutSaving(Game& game) {
  auto texts = game.messageText;
  I2 pages = game.messagePages;
  I2 answer = game.yesNoAnswer;
  game.messageText[1] = U"記録しないで終了しますか？";
  game.messageText[9] = endingReply;
  game.messageText[10] = goingOnReply;
  game.closeQuestionOpen = true;
  try {
    askYesNo(game, 1);
  } catch (...) {
    game.closeQuestionOpen = false;
    throw;
  }
  game.closeQuestionOpen = false;
  bool ends = game.yesNoAnswer == 1;
  game.messageText = texts;
  game.messagePages = pages;
  game.yesNoAnswer = answer;
  return ends;
}

}  // namespace

void quitCommand(Game& game) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  if (game.gameCleared == 1) {
    game.messageText[1] = U"お疲れさまでしたこれでゲームを終了しますか？";
    game.messageText[9] = endingReply;
    game.messageText[10] = goingOnReply;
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
  sound::closeSound(game.sound);
  game.windows.endProgram();
}

void closeRequest(Game& game, int reason) {
  if (reason == base::closeByCode) return;
  // Whichever window is asked, the whole program ends and nothing is saved. A player who closes a
  // window during an adventure may have hit the close box by mistake, so they are asked first; the
  // system's requests and the title screen, where nothing can be lost, end at once.
  bool adventure = (*game.rpgw)["Command6"].visible;
  if (reason == base::closeByUser && adventure) {
    if (game.closeQuestionOpen || !playerEndsWithoutSaving(game)) return;
  }
  endGame(game);
}

void helpButton(Game& game) {
  game.fieldPaused = -1;
  game.windows.helpContents();
  if ((*game.rpgw)["button1"].enabled) game.rpgw->setFocus("button1");
}

void startUpSound(Game& game) {
  if (sound::initSound(game.sound, game.windows)) {
    sound::loadWave(game.sound, game.soundDir + "open.wav", 1);
    sound::playWave(game.sound, 1, -1);
  } else {
    game.sound.off = true;
  }
}

void resizeSound(Game& game, bool moved) {
  if (game.sound.session == 0) return;
  if (moved) {
    sound::playWave(game.sound, 1, -1);
  } else {
    sound::stopChannel(game.sound, 1);
  }
}

}  // namespace shell
