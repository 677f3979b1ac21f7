// A save that cannot be written: the player is told which file, play goes on on the field, the
// old slot stays whole and nothing is left behind in DATA1.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "base/cp932.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "support/message_reader.h"
#include "support/read_only_folder.h"
#include "support/test_game.h"

namespace {

using testing_support::ReadOnlyFolder;
using testing_support::readWholeMessage;
using testing_support::TestGame;

// A disk that is full after the first bytes of a file: writes beyond them fail, as they do on a
// full disk, however the process is privileged.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

const char* savedSlot =
    "\"はなこ\",12,88,4321,650,2,3\n"
    "\"203\",7,11,\"102\"\n"
    "18,3,0,0,0,0,0,0\n"
    "1,27,0,0,0,0,0,0\n"
    "24,25,26";

// An adventure under way in slot 3, which holds an older save of it.
struct SaveFailureTest : ::testing::Test {
  SaveFailureTest() {
    auto& g = t.game;
    g.appDir = t.install.appDir();
    g.dataDir = g.appDir + "DATA1/";
    g.soundDir = g.appDir + "MCI/";
    t.install.writeData("DATA1/SAVE3.DAT", savedSlot);
    t.install.writeData("DATA1/TAKARA3.DAT", "1,100,0\n2,1,-1");
    services::readSlot(g, 0);
    for (int k = 1; k <= 8; ++k) g.slotNames[k] = U"未登録";
    g.slotNames[3] = U"はなこ";
    g.heroName = U"たろう ";
    g.selectedSlot = 3;
    g.heroGold = 250;
    g.goldAtSave = 40;
    auto& rpgw = t.rpgw();
    for (const char* c : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
      rpgw[c].visible = true;
    rpgw["button1"].enabled = true;
    oldHero = t.install.read("DATA1/SAVE3.DAT");
    oldChests = t.install.read("DATA1/TAKARA3.DAT");
  }
  std::filesystem::path data() const { return t.install.dir() / "DATA1"; }
  // Chooses an option of the quit window and reads the message that follows.
  base::Text quitWith(const std::string& option) {
    base::Text said;
    t.windows.then("endw", [option](base::Form& endw) {
      endw.userClick(option);
      endw.userClick("Command1");
    });
    t.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
    services::quitCommand(t.game);
    return said;
  }
  std::vector<std::string> leftBehind() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data()))
      if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().string());
    return names;
  }
  TestGame t;
  std::string oldHero, oldChests;
};

TEST_F(SaveFailureTest, AFailedSaveIsToldAndPlayGoesOnWithTheOldSlotWhole) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>(SaveFailureTest&)> breakIt;
    const char32_t* file;
    const char32_t* why;
    const char32_t* whatToDo;
  } cases[] = {
      {"a read-only folder",
       [](SaveFailureTest& f) { return std::make_shared<ReadOnlyFolder>(f.data()); }, U"SAVE3.DAT",
       U"このフォルダーには書きこめません。",
       U"このフォルダーに書きこめるようにしてから、もう一度記録してください。"},
      {"a disk full at once", [](SaveFailureTest&) { return std::make_shared<FullDisk>(10); },
       U"SAVE3.DAT", U"ディスクがいっぱいです。",
       U"ディスクに空きを作ってから、もう一度記録してください。"},
      // The hero's file fits, the chest table of the whole world does not.
      {"a disk full after the hero's file",
       [](SaveFailureTest&) { return std::make_shared<FullDisk>(200); }, U"TAKARA3.DAT",
       U"ディスクがいっぱいです。", U"ディスクに空きを作ってから、もう一度記録してください。"},
  };
  const base::Text folder = base::fromUtf8(t.game.dataDir);
  for (const char* option : {"Option1", "Option2"}) {
    for (const auto& c : cases) {
      std::string shown = std::string(c.what) + ", " + option;
      base::Text said;
      {
        auto broken = c.breakIt(*this);
        said = quitWith(option);
      }
      EXPECT_FALSE(t.windows.ended) << shown;
      // The folder named whole, the file, why and what to do, in the player's words only.
      EXPECT_EQ(said,
                U"記録できませんでした。前の記録はそのまま残っています。"
                U"冒険の書をしまうフォルダー " +
                    folder + U" の " + c.file + U" に書きこめません。" + c.why + c.whatToDo +
                    U"記録せずに終了することもできます。")
          << shown;
      EXPECT_EQ(t.install.read("DATA1/SAVE3.DAT"), oldHero) << shown;
      EXPECT_EQ(t.install.read("DATA1/TAKARA3.DAT"), oldChests) << shown;
      EXPECT_EQ(leftBehind(), std::vector<std::string>{}) << shown;
      EXPECT_EQ(t.game.goldAtSave, 40) << shown;
      EXPECT_EQ(t.game.slotNames[3], U"はなこ") << shown;
      // Back on the field, where the quit command can be given again.
      EXPECT_EQ(t.game.commandOpen, 0) << shown;
      EXPECT_EQ(t.rpgw().focus(), "button1") << shown;
      EXPECT_TRUE(t.windows.modalStack.empty()) << shown;
    }
  }
  // Once the disk has room again, the same quit saves and ends.
  t.windows.then("endw", [](base::Form& endw) { endw.userClick("Command1"); });
  EXPECT_THROW(services::quitCommand(t.game), base::ProgramEnd);
  services::readSlot(t.game, 3);
  EXPECT_EQ(t.game.heroName, U"たろう ");
  EXPECT_EQ(t.game.heroGold, 250);
}

// The hero's file is replaced, the chests' cannot be (a folder stands in its place): the slot must
// never be the new hero beside the old chests. The save's record stays, a later save does not
// take its place while the pair is half done, and the pair is finished as soon as the chests'
// file can be put in place.
TEST_F(SaveFailureTest, AChestTableThatCannotBeReplacedIsFinishedOnceItCan) {
  t.install.remove("DATA1/TAKARA3.DAT");
  std::filesystem::create_directories(data() / "TAKARA3.DAT" / "inside");
  const base::Text folder = base::fromUtf8(t.game.dataDir);
  for (const char* option : {"Option1", "Option2"}) {
    base::Text said = quitWith(option);
    EXPECT_FALSE(t.windows.ended) << option;
    EXPECT_EQ(said, U"記録がとちゅうまでしかできませんでした。冒険の書をしまうフォルダー " +
                        folder +
                        U" の TAKARA3.DAT を置きかえられません。同じ名前のフォルダーがあります。"
                        U"そのフォルダーを動かしてから、もう一度記録してください。"
                        U"記録せずに終了しても、つぎに始めるときに記録の続きをします。")
        << option;
    // Until the folder is gone the slot cannot be read, and says why.
    auto problem = services::slotProblem(t.game, 3);
    ASSERT_TRUE(problem) << option;
    EXPECT_EQ(problem->file(), "DATA1/SAVING3.DAT") << option;
    EXPECT_NE(problem->problem().find("cannot be put in place"), std::string::npos) << option;
    EXPECT_TRUE(std::filesystem::exists(data() / "SAVING3.DAT")) << option;
  }
  EXPECT_NE(t.install.read("DATA1/SAVE3.DAT").find(base::encodeCp932(U"\"たろう \",1,", "name")),
            std::string::npos);
  // The hero's file holds the new gold and name, so a defeat returns to them.
  EXPECT_EQ(t.game.goldAtSave, 250);
  EXPECT_EQ(t.game.slotNames[3], U"たろう ");

  // The folder moved away, the next start finishes the pair: the new hero with the new chests.
  std::filesystem::remove_all(data() / "TAKARA3.DAT");
  TestGame next;
  for (const char* name : {"SAVE3.DAT", "SAVING3.DAT"})
    std::filesystem::copy_file(data() / name, next.install.dir() / "DATA1" / name,
                               std::filesystem::copy_options::overwrite_existing);
  for (const auto& entry : std::filesystem::directory_iterator(data())) {
    if (entry.path().filename().string().rfind(".TAKARA3.DAT.", 0) == 0)
      std::filesystem::copy_file(entry.path(),
                                 next.install.dir() / "DATA1" / entry.path().filename());
  }
  next.startUp();
  EXPECT_EQ(next.game.slotNames[3], U"たろう ");
  services::readSlot(next.game, 3);
  EXPECT_EQ(next.game.heroGold, 250);
  EXPECT_EQ(next.game.chestCount, t.game.chestCount);
  EXPECT_FALSE(std::filesystem::exists(next.install.dir() / "DATA1" / "SAVING3.DAT"));

  // In the same run, the next save finishes the earlier pair first and then puts its own in place.
  t.game.heroGold = 300;
  t.windows.then("endw", [](base::Form& endw) {
    endw.userClick("Option2");
    endw.userClick("Command1");
  });
  services::quitCommand(t.game);
  EXPECT_EQ(t.windows.opened.back(), "endw");
  EXPECT_FALSE(services::slotProblem(t.game, 3));
  EXPECT_EQ(leftBehind(), std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(data() / "SAVING3.DAT"));
  services::readSlot(t.game, 3);
  EXPECT_EQ(t.game.heroGold, 300);
}

}  // namespace
