// ミルカドラ: the program. The game itself lives in the core library; this starts it on Qt.
#include <QApplication>
#include <QIcon>

#include "base/clock.h"
#include "shell/game.h"
#include "shell/rpgw.h"
#include "sound/mixer_sdl.h"
#include "sound/sound.h"
#include "ui/qt_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("mirukadora");
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256, 512})
    icon.addFile(QCoreApplication::applicationDirPath() + QString("/GRA1/icon%1.png").arg(size));
  QApplication::setWindowIcon(icon);

  ui::QtWindows windows({});
  base::SystemClock clock;
  base::SystemRandom random;
  sound::SdlMixer mixer;
  shell::Game game(windows, clock, random, mixer);
  int status = ui::runGame(*game.rpgw, windows);
  // The quit paths close the sound themselves; an end after a data error has not.
  sound::closeSound(game);
  return status;
}
