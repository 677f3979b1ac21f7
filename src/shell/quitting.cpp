#include "shell/quitting.h"

#include "shell/rpgw.h"

namespace shell {

void closeRequest(Game& game, int reason) {
  if (reason == base::closeByUser || reason == base::closeByTaskManager) game.windows.endProgram();
}

void helpButton(Game& game) {
  game.fieldPaused = -1;
  game.windows.helpContents();
  if ((*game.rpgw)["button1"].enabled) game.rpgw->setFocus("button1");
}

void startUpSound(Game& /*game*/) {}

}  // namespace shell
