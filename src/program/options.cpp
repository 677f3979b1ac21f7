#include "program/options.h"

#include <QCommandLineParser>

#include "ui/screen_scale.h"

namespace program {

namespace {

constexpr const char* name = "mirukadora";

int wrong(std::ostream& err, const QString& what) {
  err << name << ": " << what.toStdString() << "\nTry '" << name << " --help'.\n";
  return 2;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromUtf8("ミルカドラ: 数学の問題で戦うロールプレイングゲーム\n"
                        "A role-playing game in which monsters pose school mathematics."));
  // Qt's own options, such as -platform or -style, are written with one dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"}, "Show this help and end.");
  const QCommandLineOption version(QStringList{"v", "version"}, "Show the version and end.");
  const QCommandLineOption exitAtTitle(
      "exit-at-title",
      "Start as usual, show the title screen and end as soon as it waits for the "
      "player (for scripts and smoke tests).");
  const QCommandLineOption saveDir(
      "save-dir",
      "Keep the save slots in DIR instead of the usual place (the user's data folder of an "
      "installed game, DATA1 beside the game's data in a folder that can be written). DIR is "
      "made and given the shipped slots when it lacks them.",
      "DIR");
  const QCommandLineOption data(
      "data",
      "Play on the game's data in DIR (a copy of the installed share/mirukadora or of data/, "
      "with its folders DATA1, MAP1, MON11..MON13, GRA1, MCI and HELP) instead of the "
      "installed data: a changed monster file is tried without copying the programs. The "
      "slots are then kept in DIR's DATA1 when it can be written.",
      "DIR");
  const QCommandLineOption scale("scale",
                                 "Show the game at N times its size (1 to 4, lowered to the "
                                 "largest that fits the screen) for this run; Ctrl+1 to Ctrl+4 "
                                 "or the main window's menu choose a size that is kept, F11 the "
                                 "full screen.",
                                 "N");
  const QCommandLineOption review(
      "review",
      "A new adventure of this run brings back the problems answered wrong: at the next meeting "
      "of a monster of their file, then after more and more meetings while they are answered "
      "right. A slot keeps the mode it was begun with when it is continued.");
  const QCommandLineOption exportSlot(
      "export-slot",
      "Write save slot K (1 to 8) with its play settings and learning log into FILE, one tar "
      "archive that the game on another machine or in the browser reads in, and end.",
      "K");
  const QCommandLineOption importSlot(
      "import-slot",
      "Read the slot in FILE, written by --export-slot or the browser's 書き出す, into save slot "
      "K (1 to 8), after asking when K holds an adventure, and end. The file is checked whole "
      "first: a bad one is refused with the reason and nothing changes. Its learning log replaces "
      "K's, which is kept as LOG<K>-<date>.CSV.",
      "K");
  parser.addOptions(
      {help, version, exitAtTitle, saveDir, data, scale, review, exportSlot, importSlot});
  parser.addPositionalArgument("FILE", "The slot's file, with --export-slot or --import-slot.",
                               "[FILE]");
  // The save folder's older name, which scripts may still use.
  QCommandLineOption oldSaveDir("data-dir", "The same as --save-dir.", "DIR");
  oldSaveDir.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(oldSaveDir);
  // Qt's options for any program with windows, handed on to Qt.
  for (const char* qtOption :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display"}) {
    QCommandLineOption option(qtOption, "", "VALUE");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* qtSwitch : {"reverse", "widgetcount"}) {
    QCommandLineOption option(qtSwitch);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  CommandLine line;
  if (!parser.parse(arguments)) {
    line.status = wrong(err, parser.errorText());
    return line;
  }
  if (parser.isSet(help)) {
    out << parser.helpText().replace("<executable_name>", name).toStdString();
    return line;
  }
  if (parser.isSet(version)) {
    out << name << " " << MIRUKADORA_VERSION << "\n";
    return line;
  }
  Options options;
  if (parser.isSet(exportSlot) && parser.isSet(importSlot)) {
    line.status = wrong(err, "--export-slot and --import-slot cannot go together");
    return line;
  }
  const QStringList files = parser.positionalArguments();
  for (const QCommandLineOption* move : {&exportSlot, &importSlot}) {
    if (!parser.isSet(*move)) continue;
    const QString option = "--" + move->names()[0];
    bool number = false;
    const int slot = parser.value(*move).toInt(&number);
    if (!number || slot < 1 || slot > 8) {
      line.status = wrong(err, option + " takes a slot from 1 to 8, not " + parser.value(*move));
      return line;
    }
    if (files.size() != 1 || files[0].isEmpty()) {
      line.status = wrong(err, option + " needs the slot and one FILE");
      return line;
    }
    options.slotCommand =
        SlotCommand{move == &importSlot, slot, std::filesystem::absolute(files[0].toStdString())};
  }
  if (!options.slotCommand && !files.isEmpty()) {
    line.status = wrong(err, "takes no file or other argument: " + files[0]);
    return line;
  }
  options.exitAtTitle = parser.isSet(exitAtTitle);
  options.review = parser.isSet(review);
  if (parser.isSet(scale)) {
    bool number = false;
    options.scale = parser.value(scale).toInt(&number);
    if (!number || options.scale < 1 || options.scale > ui::largestScale) {
      line.status = wrong(
          err,
          QString("--scale takes 1 to %1, not %2").arg(ui::largestScale).arg(parser.value(scale)));
      return line;
    }
  }
  const QCommandLineOption& saves = parser.isSet(saveDir) ? saveDir : oldSaveDir;
  for (const QCommandLineOption* folder : {&saves, &data}) {
    if (!parser.isSet(*folder)) continue;
    const QString value = parser.value(*folder);
    // An option's name after it is an option forgotten, not a folder (write ./-x for one).
    if (value.isEmpty() || value.startsWith('-')) {
      line.status = wrong(err, "--" + folder->names()[0] + " needs a folder, not '" + value + "'");
      return line;
    }
    (folder == &data ? options.dataFolder : options.saveFolder) =
        std::filesystem::absolute(value.toStdString());
  }
  line.options = options;
  return line;
}

}  // namespace program
