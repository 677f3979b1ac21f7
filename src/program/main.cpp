// ミルカドラ: the program. The game itself lives in the core library; this starts it on Qt.
#include <QApplication>
#include <QStandardPaths>
#include <iostream>
#include <map>

#include "base/clock.h"
#include "program/class_place.h"
#include "program/options.h"
#include "program/places.h"
#include "program/review_setting.h"
#include "program/scale_setting.h"
#include "program/slot_commands.h"
#include "shell/session.h"
#include "sound/mixer_sdl.h"
#include "sound/sound.h"
#include "ui/lazy_icon.h"
#include "ui/qt_windows.h"
#include "ui/screen_scale.h"
#include "world/rpgw.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const program::CommandLine line = program::readCommandLine(arguments, std::cout, std::cerr);
  if (!line.options) return line.status;
  const program::Options& asked = *line.options;

  QCoreApplication::setApplicationName("mirukadora");
  QCoreApplication::setApplicationVersion(MIRUKADORA_VERSION);

  program::PlaceRules rules;
  rules.programFolder = program::runningProgramFolder(argv[0]);
  rules.installedData = MIRUKADORA_INSTALLED_DATA;
  rules.requestedData = asked.dataFolder;
  rules.requestedSaves = asked.saveFolder;
  rules.userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  rules.writable = program::writableFolder;
  program::useClassSetting(asked.classFile);
  auto places = program::findPlaces(rules);
  if (!places) {
    std::cerr << "mirukadora: " << program::missingDataMessage(rules) << "\n";
    return 1;
  }

  if (asked.slotCommand)
    return program::runSlotCommand(*asked.slotCommand, places->saveFolder,
                                   places->gameData / "DATA1", std::cin, std::cout, std::cerr);

  // A screen of 1.5 or 2.5 times the usual density shows the art at 2 or 3 whole screen pixels a
  // pixel, crisp, rather than blurred across fractions of pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  ui::setScreenScale(program::startingScale(asked.scale));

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
  options.quietMessageBoxes = asked.exitAtTitle;
  ui::QtWindows windows(options);
  windows.onScaleChosen(program::keepScale);
  base::SystemClock clock;
  base::SystemRandom random;
  sound::SdlMixer mixer;
  shell::Session game(windows, clock, random, mixer);
  game.saveDir = places->saveFolder.string();
  game.saveFolderChoice = places->choice;
  game.reviewAsked = program::reviewForNewAdventures(asked.review);
  int status = ui::runGame(*game.rpgw, windows, asked.exitAtTitle);
  // The quit paths close the sound themselves; an end after a data error has not.
  sound::closeSound(game.sound);
  return status;
}
