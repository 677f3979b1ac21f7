// mirukadora-editor [FILE]: the teacher's problem editor.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <iostream>

#include "editor/editor_window.h"

namespace {

const char* const usage =
    "Usage: mirukadora-editor [FILE]\n"
    "The teacher's problem editor: writes a monster file (MON<n>.DAT) of ten problems with the\n"
    "battle's keypad, shows the checker's findings as you type and tries a pupil's answer.\n"
    "  FILE        the monster file to open; without it a new one from the template\n"
    "  --help      this text; --version the version\n";

int usageError(const std::string& problem) {
  std::cerr << "mirukadora-editor: " << problem << "\n" << usage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer without a display.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << usage;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "mirukadora-editor " << MIRUKADORA_VERSION << "\n";
      return 0;
    }
    if (argument.size() > 1 && argument[0] == '-') return usageError("unknown option " + argument);
  }
  if (argc > 2) return usageError("name at most one file");
  QApplication app(argc, argv);
  QApplication::setApplicationName("mirukadora-editor");
  QApplication::setApplicationVersion(MIRUKADORA_VERSION);
  const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(settings);
  editor::EditorWindow window(settings + "/recent.ini");
  if (argc == 2 && !window.openFile(QString::fromLocal8Bit(argv[1]))) return 1;
  window.resize(1280, 800);
  window.show();
  return app.exec();
}
