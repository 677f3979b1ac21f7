// ミルカドラ: the program. The game itself lives in the core library; this starts it on Qt.
#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <map>

#include "base/clock.h"
#include "program/places.h"
#include "program/scale_setting.h"
#include "shell/session.h"
#include "sound/mixer_sdl.h"
#include "sound/sound.h"
#include "ui/lazy_icon.h"
#include "ui/qt_windows.h"
#include "ui/screen_scale.h"
#include "world/rpgw.h"

int main(int argc, char** argv) {
  // A screen of 1.5 or 2.5 times the usual density shows the art at 2 or 3 whole screen pixels a
  // pixel, crisp, rather than blurred across fractions of pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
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
  QCommandLineOption dataDir(
      "data-dir",
      "Keep the save slots in DIR instead of the usual place (the user's data folder of an "
      "installed game, DATA1 beside a game run from its build folder). DIR is made and given "
      "the shipped slots when it lacks them.",
      "DIR");
  parser.addOption(dataDir);
  QCommandLineOption scale("scale",
                           "Show the game at N times its size (1, 2 or 3) for this run; Ctrl+1, "
                           "Ctrl+2, Ctrl+3 or the main window's menu choose a size that is kept.",
                           "N");
  parser.addOption(scale);
  parser.process(app);
  if (parser.isSet(scale)) {
    bool number = false;
    int factor = parser.value(scale).toInt(&number);
    if (!number || factor < 1 || factor > ui::largestScale) {
      std::fprintf(stderr, "mirukadora: --scale takes 1, 2 or 3, not %s\n",
                   parser.value(scale).toLocal8Bit().constData());
      return 2;
    }
  }
  ui::setScreenScale(program::startingScale(parser.isSet(scale) ? parser.value(scale).toInt() : 0));

  program::PlaceRules rules;
  rules.programFolder = QCoreApplication::applicationDirPath().toStdString();
  rules.installedData = MIRUKADORA_INSTALLED_DATA;
  if (parser.isSet(dataDir))
    rules.requestedSaves = std::filesystem::absolute(parser.value(dataDir).toStdString());
  rules.userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  rules.writable = program::writableFolder;
  auto places = program::findPlaces(rules);
  if (!places) {
    std::fprintf(stderr,
                 "mirukadora: the game's data is neither beside the program in %s nor in %s\n",
                 rules.programFolder.c_str(),
                 (rules.programFolder / rules.installedData).lexically_normal().c_str());
    return 1;
  }

  // The desktop finds the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(MIRUKADORA_APP_ID);
  std::map<int, QString> icons;
  for (int size : {16, 32, 48, 64, 128, 256, 512})
    icons[size] = QString::fromStdString((places->gameData / "GRA1").string()) +
                  QString("/icon%1.png").arg(size);
  QApplication::setWindowIcon(ui::lazyIcon(icons));

  // A script waits for no one: what a message box would say goes to the terminal only.
  ui::QtWindows::Options options;
  options.programDirectory = places->gameData.string();
  options.quietMessageBoxes = parser.isSet(exitAtTitle);
  ui::QtWindows windows(options);
  windows.onScaleChosen(program::keepScale);
  base::SystemClock clock;
  base::SystemRandom random;
  sound::SdlMixer mixer;
  shell::Session game(windows, clock, random, mixer);
  game.saveDir = places->saveFolder.string();
  int status = ui::runGame(*game.rpgw, windows, parser.isSet(exitAtTitle));
  // The quit paths close the sound themselves; an end after a data error has not.
  sound::closeSound(game.sound);
  return status;
}
