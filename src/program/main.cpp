// ミルカドラ: the program. The game itself lives in the core library; this starts it on Qt.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include "base/clock.h"
#include "shell/session.h"
#include "sound/mixer_sdl.h"
#include "sound/sound.h"
#include "ui/qt_windows.h"
#include "world/rpgw.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("mirukadora");
  QApplication::setApplicationVersion(MIRUKADORA_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromUtf8("ミルカドラ: 数学の問題で戦うロールプレイングゲーム\n"
                        "A role-playing game in which monsters pose school mathematics."));
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption exitAtTitle(
      "exit-at-title",
      "Start as usual, show the title screen and end as soon as it waits for the "
      "player (for scripts and smoke tests).");
  parser.addOption(exitAtTitle);
  parser.process(app);

  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256, 512})
    icon.addFile(QCoreApplication::applicationDirPath() + QString("/GRA1/icon%1.png").arg(size));
  QApplication::setWindowIcon(icon);

  // A script waits for no one: what a message box would say goes to the terminal only.
  ui::QtWindows::Options options;
  options.quietMessageBoxes = parser.isSet(exitAtTitle);
  ui::QtWindows windows(options);
  base::SystemClock clock;
  base::SystemRandom random;
  sound::SdlMixer mixer;
  shell::Session game(windows, clock, random, mixer);
  int status = ui::runGame(*game.rpgw, windows, parser.isSet(exitAtTitle));
  // The quit paths close the sound themselves; an end after a data error has not.
  sound::closeSound(game.sound);
  return status;
}
