// Two copies of the game on one installation: the second is told in a message box that the game
// is already running and ends with a failure, whatever runtime folder each session has; once the
// first has ended, the game starts again.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <memory>

#include "base/clock.h"
#include "shell/session.h"
#include "support/install.h"
#include "support/recording_mixer.h"
#include "ui/qt_windows.h"
#include "world/rpgw.h"

namespace {

using testing_support::TempInstall;

// One copy of the game on the installation, as the program starts it: it keeps others out.
struct Copy {
  explicit Copy(const TempInstall& install) : windows({install.appDir(), true, true}) {}
  int run(bool exitAtTitle) { return ui::runGame(*game.rpgw, windows, exitAtTitle); }
  ui::QtWindows windows;
  base::SystemClock clock;
  base::SystemRandom random;
  testing_support::RecordingMixer mixer;
  shell::Session game{windows, clock, random, mixer};
};

// The runtime folder of a session, for as long as this lives.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::filesystem::path& folder)
      : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), old_(qgetenv("XDG_RUNTIME_DIR")) {
    std::filesystem::create_directories(folder);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.string()));
  }
  ~RuntimeFolder() {
    if (had_) {
      qputenv("XDG_RUNTIME_DIR", old_);
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  bool had_;
  QByteArray old_;
};

TEST(SecondCopyTest, ASecondCopyOnTheSameSlotsIsToldAndEndsWithAFailure) {
  TempInstall install;
  auto first = std::make_unique<Copy>(install);
  {
    RuntimeFolder session(install.dir() / "run-first");
    ASSERT_FALSE(first->windows.anotherInstanceRunning(install.appDir() + "DATA1/"));
  }
  {
    RuntimeFolder otherSession(install.dir() / "run-second");
    Copy second(install);
    EXPECT_EQ(second.run(true), 1);
    EXPECT_EQ(second.windows.messages(),
              std::vector<std::string>{"ミルカドラ: ミルカドラはもう起動しています。"});
    EXPECT_EQ(second.windows.windowOf(*second.game.rpgw), nullptr);  // no title screen
  }
  // The first copy ends: the slots are free again.
  first.reset();
  Copy again(install);
  EXPECT_EQ(again.run(true), 0);
  EXPECT_EQ(again.windows.messages(), std::vector<std::string>{});
}

TEST(SecondCopyTest, CopiesOnDifferentInstallationsRunSideBySide) {
  TempInstall one, other;
  Copy first(one);
  ASSERT_FALSE(first.windows.anotherInstanceRunning(one.appDir() + "DATA1/"));
  Copy second(other);
  EXPECT_EQ(second.run(true), 0);
  EXPECT_EQ(second.windows.messages(), std::vector<std::string>{});
}

}  // namespace
