// A slot keeps the level and the problem count it was begun with; a new adventure starts a new
// log; the 成績 window opens from the field and from the title screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "field_fixture.h"
#include "services/adventure_id.h"
#include "services/learning_log.h"
#include "shell/title_screen.h"
#include "support/test_game.h"
#include "world/rpgw.h"

namespace {

using testing_support::TestGame;

const char* const storedHero =
    "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0";

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void confirm(TestGame& t) {
  t.windows.thenClick("okw", "Command1");
  t.rpgw().userClick("ok");
}

TEST(PlaySettingsTest, ANewAdventureKeepsItsSettingsAndStartsANewLog) {
  TestGame t;
  t.install.writeBytes("DATA1/LOG2.CSV", "an old adventure's log\r\n");
  t.startUp();
  auto& main = t.rpgw();
  main.userClick("Option3");
  main.userScroll("HScroll1", 9);
  main.userPickRow("List1", 1);
  EXPECT_FALSE(main[world::titleProgressButton].visible);  // an empty slot has no 成績
  main["Text1"].text = U"たろう";
  confirm(t);
  ASSERT_TRUE(main["mapw"].visible);
  // The settings, and the adventure's own ID.
  const std::string play = bytesOf(t.install.dir() / "DATA1" / "PLAY2.DAT");
  EXPECT_EQ(play.substr(0, play.find("adventure = ")),
            "difficulty = 1\r\nproblems = 9\r\nreview = off\r\n");
  EXPECT_TRUE(services::isUuid(t.game.adventureId)) << t.game.adventureId;
  EXPECT_NE(play.find("adventure = " + t.game.adventureId + "\r\n"), std::string::npos) << play;
  EXPECT_EQ(t.game.difficulty, 1);
  EXPECT_EQ(t.game.encounterSteps, 7);
  // The old log is kept under a dated name; none is in the slot's place.
  EXPECT_FALSE(std::filesystem::exists(t.install.dir() / "DATA1" / "LOG2.CSV"));
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(t.install.dir() / "DATA1")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("LOG2-20260401-", 0) == 0 && name.size() == 24) {
      ++kept;
      EXPECT_EQ(bytesOf(e.path()), "an old adventure's log\r\n");
    }
  }
  EXPECT_EQ(kept, 1);
}

TEST(PlaySettingsTest, AContinuedSlotPlaysAtTheLevelItWasBegunWith) {
  struct Case {
    const char* kept;  // PLAY3.DAT, or nothing
    const char* option;
    int scroll;
    bool locked;
    std::string monDir;
    int steps;
  } cases[] = {
      {"1,1\r\n", "Option3", 1, true, "MON11/", 23},
      {"3,9\r\n", "Option1", 9, true, "MON13/", 7},
      // A slot saved before it kept its settings takes the title screen's, and keeps them then.
      {nullptr, "Option2", 5, false, "MON12/", 15},
      // Settings that cannot be read are told and count as none.
      {"7,x\r\n", "Option2", 5, false, "MON12/", 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept ? c.kept : "none");
    TestGame t;
    t.install.writeData("DATA1/SAVE3.DAT", storedHero);
    if (c.kept) t.install.writeBytes("DATA1/PLAY3.DAT", c.kept);
    t.startUp();
    auto& main = t.rpgw();
    ::testing::internal::CaptureStderr();
    main.userPickRow("List1", 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("PLAY3.DAT") != std::string::npos, c.kept && c.kept[0] == '7') << said;
    EXPECT_TRUE(main[c.option].value);
    EXPECT_EQ(main["HScroll1"].scrollValue, c.scroll);
    EXPECT_EQ(main["Option1"].enabled, !c.locked);
    EXPECT_EQ(main["HScroll1"].enabled, !c.locked);
    EXPECT_TRUE(main[world::titleProgressButton].visible);
    ::testing::internal::CaptureStderr();
    confirm(t);
    const std::string saidAgain = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(saidAgain.find("PLAY3.DAT"), std::string::npos) << "told twice: " << saidAgain;
    EXPECT_EQ(t.game.monDir, t.install.appDir() + c.monDir);
    EXPECT_EQ(t.game.encounterSteps, c.steps);
    if (!c.kept) {
      // A slot saved before slots kept their adventure gets one now.
      EXPECT_EQ(bytesOf(t.install.dir() / "DATA1" / "PLAY3.DAT"),
                "difficulty = 2\r\nproblems = 5\r\nreview = off\r\nadventure = " +
                    t.game.adventureId + "\r\n");
    }
  }
}

TEST(ProgressOpenTest, TheTitleScreenShowsThePickedSlotsRecord) {
  TestGame t;
  t.install.writeData("DATA1/SAVE3.DAT", storedHero);
  services::LogRow r;
  r.when = "2026-03-30 15:00:00";
  r.difficulty = 2;
  r.monster = 1;
  r.monsterName = "正負の数";
  r.problemFile = "MON12/MON1.DAT";
  r.problem = 1;
  r.problemText = "-3+(-5)";
  r.typed = "-8";
  r.verdict = services::LogVerdict::right;
  t.install.writeBytes("DATA1/LOG3.CSV",
                       std::string(services::logHeader) + "\r\n" + services::logLine(r) + "\r\n");
  t.startUp();
  t.rpgw().userPickRow("List1", 2);
  t.windows.then("seisekiw", [](base::Form& w) {
    EXPECT_EQ(w["Label1"].caption, U"ゆうき の成績");
    EXPECT_EQ(w["List1"].items, std::vector<base::Text>{U"1 正負の数　1/1回（100％）"});
    EXPECT_EQ(w["Chart1"].chart.values, std::vector<double>{1});
    w.userClick("Command1");
  });
  t.rpgw().userClick(world::titleProgressButton);
  EXPECT_EQ(t.windows.opened, std::vector<std::string>{"seisekiw"});
  EXPECT_EQ(t.rpgw().focus(), "List1");
}

TEST(ProgressOpenTest, TheFieldsButtonAndKeyOpenItAndTheFieldRests) {
  field_fixture::FieldGame f;
  f.enter(field_fixture::Map(), 5, 10, 6);
  f.game().selectedSlot = 4;
  auto& main = f.rpgw();
  const auto& button = main[world::controlOf(world::Command::progress)];
  ASSERT_TRUE(button.visible);
  EXPECT_EQ(button.caption, U"成績");
  // It lies on the window and over no other control the field shows.
  EXPECT_LE(button.left + button.width, main.width - 60);
  for (const auto& c : main.controls()) {
    if (c->name == button.name || !c->visible || c->kind == base::ControlKind::timer ||
        c->kind == base::ControlKind::line || c->left >= main.width)
      continue;
    const bool apart = c->left >= button.left + button.width || button.left >= c->left + c->width ||
                       c->top >= button.top + button.height || button.top >= c->top + c->height;
    EXPECT_TRUE(apart) << c->name;
  }

  f.game().fieldPaused = 0;
  f.t.windows.thenClick("seisekiw", "Command1");
  main.userClick(button.name);
  EXPECT_EQ(f.game().fieldPaused, -1);
  EXPECT_EQ(main.focus(), "button1");

  f.game().fieldPaused = 0;
  f.t.windows.then("seisekiw", [&](base::Form& w) {
    // No log yet: the window says so, and the field takes no encounter while it is open.
    EXPECT_EQ(f.game().commandOpen, 1);
    EXPECT_EQ(w["List3"].items, std::vector<base::Text>{U"（まだありません）"});
    w.userClick("Command1");
  });
  main.userKey(82);
  EXPECT_EQ(f.game().fieldPaused, -1);
  EXPECT_EQ(f.t.windows.opened, (std::vector<std::string>{"seisekiw", "seisekiw"}));
}

}  // namespace
