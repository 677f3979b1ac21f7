// Battles as a player meets them: the opening, answers right and wrong, no answer, the clock and
// its warning, flight, defeat, the encounter roll, and the last master's five problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "battle/battle.h"
#include "battle/encounter_roll.h"
#include "battle/judge.h"
#include "battle/pracw.h"
#include "field/movement.h"
#include "field_fixture.h"
#include "formula/answer_code.h"
#include "maps/change_map.h"
#include "maps/map_file.h"
#include "services/textw.h"

namespace {

using base::Form;
using base::Text;

// Problem k of the fixture monster: "2x=6" as a formula under a text, 12 seconds, 7 points for an
// unknown answer, 5 experience and 12 gold.
std::string problemRecord(int k) {
  return "# problem " + std::to_string(k) +
         "\nm\ntsolve it\np\ng2x=6\na\n12,7,5,12\nx=3,-1,right you are\nx=12,4,don't multiply\n"
         "x=3,9,never reached\nend\n";
}

class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    std::string file;
    for (int k = 1; k <= 10; ++k) file += problemRecord(k);
    f.t.install.writeData("MON12/MON1.DAT", file);
    field_fixture::Map map;
    f.enter(map, 5, 10, 6);
    game().heroName = U"たろう";
    game().heroHp = 20;
    game().heroGold = 99;
    game().goldAtSave = 40;
    game().heroExp = 3;
    game().lastTownMap = 101;
    game().monsterProblemSet[1] = 0;
    game().map.mapMonsters[1] = 1;
    mixer().calls.clear();
  }

  world::Game& game() { return f.game(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }
  testing_support::RecordingMixer& mixer() { return f.t.mixer; }

  // Slot 1 on calm ground: s = 1, and b = 5 brings the monster.
  void meetMonster() {
    f.t.random.values = {0.0, 0.8};
    battle::startBattle(game());
  }

  // Carries the hero onto another fixture map, at (x, y).
  void walkOnto(const field_fixture::Map& map, int number, int x, int y) {
    map.writeTo(f.t.install, number);
    game().mapNo = number;
    game().heroX = static_cast<world::I2>(x);
    game().heroY = static_cast<world::I2>(y);
    maps::changeMap(game());
  }

  bool played(const std::string& call) const {
    const auto& calls = f.t.mixer.calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  bool effect(const std::string& n) const { return played("openWave " + n + ".wav"); }

  // The battle window under the OK notice, the bag or the defeat notice.
  Form& pracwUnder() {
    for (auto* form : windows().modalStack)
      if (form->name() == "pracw") return *form;
    throw std::logic_error("no battle window is open");
  }

  void answer(const Text& code) {
    windows().then("pracw", [code](Form& w) {
      w.userClick("Command1");
      w.userType("enter", code);
      w.userClick("enter");
    });
  }
  // The OK notice: note the two message lines, then close it.
  void okNotice() {
    windows().then("clickw", [this](Form& c) {
      msg1 = pracwUnder()["msg1"].caption;
      msg2 = pracwUnder()["msg2"].caption;
      c.userClick("Command1");
    });
  }

  field_fixture::FieldGame f;
  Text msg1, msg2;
};

TEST_F(BattleTest, TheOpeningPosesTheProblemAndStartsTheClock) {
  windows().then("pracw", [this](Form& w) {
    EXPECT_EQ(game().monsterSlot, 1);
    EXPECT_EQ(game().problemSet, 1);
    EXPECT_EQ(game().loadedMonsters[1], 1);
    EXPECT_EQ(w["ato"].caption, U" 12 秒");
    EXPECT_EQ(w["lmado"].caption, U" コマンドを選択して下さい。");
    EXPECT_EQ(w["sname"].caption, U"たろう");
    EXPECT_EQ(w["hp"].caption, U"20");
    EXPECT_EQ(w["gold"].caption, U"99");
    EXPECT_EQ(w["ex"].caption, U"7");  // 10 for level 2, 3 won so far
    EXPECT_EQ(w["pract1"].caption, U"solve it");
    EXPECT_FALSE(w["pracg1"].visible);
    EXPECT_TRUE(w["pracg2"].visible);
    EXPECT_FALSE(w["pract2"].visible);
    EXPECT_TRUE(w["Timer1"].enabled);
    EXPECT_FALSE(w["enter"].enabled);
    EXPECT_FALSE(w.keyPreview);
    // The appearance sounds, then the field music stops.
    EXPECT_TRUE(effect("6"));
    EXPECT_EQ(mixer().calls.back(), "flush 1");
    // The battle window lies against the main window's top right corner.
    EXPECT_EQ(w.left + w.width, f.rpgw().left + f.rpgw().width);
    EXPECT_EQ(w.top, f.rpgw().top);
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(game().monsterProblemSet[1], 1);
}

TEST_F(BattleTest, ARightAnswerWinsExperienceAndGold) {
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_TRUE(effect("3"));
  EXPECT_EQ(msg1, U"right you are");
  EXPECT_EQ(msg2, U"たろうは   5の経験値と、  12ｺﾞｰﾙﾄﾞを手に入れた！");
  EXPECT_EQ(game().heroExp, 8);
  EXPECT_EQ(game().heroGold, 111);
  EXPECT_EQ(game().heroHp, 20);
  // The window has closed and the field music plays again from its start.
  EXPECT_TRUE(windows().modalStack.empty());
  const std::string& last = mixer().calls.back();
  EXPECT_EQ(last.substr(0, 7), "play 1 ");
  EXPECT_EQ(last.substr(last.size() - 8), "loops -1");
}

// A score or a purse that already holds all a number can (a slot edited by hand) stays full.
TEST_F(BattleTest, ARightAnswerKeepsAFullPurseAndScoreFull) {
  game().heroExp = 2147483645;
  game().heroGold = 2147483640;
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(game().heroExp, 2147483647);
  EXPECT_EQ(game().heroGold, 2147483647);
}

TEST_F(BattleTest, WrongAnswersCostHitPointsAndAskAgain) {
  struct Case {
    Text typed;
    std::string effect;
    Text remark, result;
    int hp;
  };
  const Case cases[] = {
      {U"x=12", "1", U"don't multiply", U"たろうは   4の精神的ダメ－ジを受けた！", 16},
      {U"x=2", "24", U"残念だがまちがってるぞ！！", U"たろうは   7の精神的ダメ－ジを受けた！", 13},
      {U"", "20", U"なにをやっているんだ！！", U"ちゃんと答えろよ", 20},
  };
  for (const auto& c : cases) {
    game().heroHp = 20;
    mixer().calls.clear();
    answer(c.typed);
    okNotice();
    windows().then("pracw", [this](Form& w) {
      // The same problem again with the full time, an empty answer box and the commands back.
      EXPECT_EQ(w["ato"].caption, U" 12 秒");
      EXPECT_EQ(w["msg1"].caption, U"");
      EXPECT_TRUE(w["Command2"].visible);
      const auto& box = w["kaitouw"].picture;
      EXPECT_TRUE(std::all_of(box.kept().begin(), box.kept().end(), [](auto p) { return p == 0; }));
      EXPECT_EQ(game().problemSet, 1);
    });
    answer(U"x=3");
    okNotice();
    meetMonster();
    EXPECT_TRUE(effect(c.effect)) << base::toUtf8(c.typed);
    EXPECT_TRUE(effect("3"));
    EXPECT_EQ(game().heroHp, c.hp) << base::toUtf8(c.typed);
    game().monsterProblemSet[1] = 0;
  }
}

TEST_F(BattleTest, TheClockRunsOutInStepsOfFiveWithTheWarningBelowSixteen) {
  windows().then("pracw", [this](Form& w) {
    windows().advance(5000);
    EXPECT_EQ(w["ato"].caption, U" 7 秒");
    EXPECT_EQ(game().warningOn, -1);
    EXPECT_TRUE(played("openWave warning.wav"));
    EXPECT_TRUE(played("play 2 wave " + std::to_string(mixer().lastWave) + " loops -1"));
    windows().advance(5000);
    EXPECT_EQ(w["ato"].caption, U" 2 秒");
    windows().advance(5000);  // time is up: the OK notice comes inside this tick
  });
  windows().then("clickw", [this](Form& c) {
    EXPECT_EQ(pracwUnder()["ato"].caption, U" 0 秒");
    EXPECT_EQ(pracwUnder()["msg1"].caption, U"まだできないのかよ！！");
    EXPECT_EQ(pracwUnder()["msg2"].caption, U"たろうは   7の精神的ダメ－ジを受けた！");
    EXPECT_FALSE(pracwUnder()["Timer1"].enabled);
    EXPECT_TRUE(played("flush 2"));
    EXPECT_TRUE(effect("23"));
    c.userClick("Command1");
  });
  windows().then("pracw", [this](Form& w) {
    EXPECT_EQ(w["ato"].caption, U" 12 秒");
    EXPECT_EQ(game().warningOn, 0);
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(game().heroHp, 13);
}

TEST_F(BattleTest, FlightWorksOnlyAgainstWeakerMonstersAndThenOnlySometimes) {
  // Level 2 against monster 1 with a roll of 8: away.
  game().heroLevel = 2;
  f.t.random.values = {0.0, 0.8, 0.75};
  windows().thenClick("pracw", "Command3");
  windows().then("clickw", [this](Form& c) {
    EXPECT_EQ(pracwUnder()["lmado"].caption, U"たろうは問題を解かずに逃げ出しました。");
    c.userClick("Command1");
  });
  battle::startBattle(game());
  EXPECT_TRUE(effect("14"));
  EXPECT_EQ(game().heroHp, 20);
  EXPECT_EQ(game().heroExp, 3);

  // Level 1 against monster 1: the same roll fails and costs the damage of a wrong answer.
  game().heroLevel = 1;
  f.t.random.values = {0.0, 0.8, 0.99};
  windows().thenClick("pracw", "Command3");
  okNotice();
  answer(U"x=3");
  okNotice();
  battle::startBattle(game());
  EXPECT_TRUE(effect("22"));
  EXPECT_EQ(game().heroHp, 13);
}

TEST_F(BattleTest, DefeatWakesTheHeroInTheLastVillageWithTheGoldOfTheLastSave) {
  game().heroHp = 7;
  answer(U"x=2");
  okNotice();
  windows().then("deadw", [this](Form& d) {
    EXPECT_EQ(d["Label1"].caption, U"たろうは力尽きてしまいました");
    EXPECT_EQ(game().heroHp, 1);
    EXPECT_TRUE(effect("12"));
    d.userClick("Command1");
  });
  meetMonster();
  EXPECT_EQ(msg2, U"たろうは   7の精神的ダメ－ジを受けた！");
  EXPECT_EQ(game().heroHp, 1);
  EXPECT_EQ(game().heroGold, 40);
  EXPECT_EQ(game().heroExp, 3);
  EXPECT_EQ(game().mapNo, 101);
  EXPECT_EQ(game().mapChangeDue, 101);
  EXPECT_EQ(game().heroX, 19);
  EXPECT_EQ(game().heroY, 6);
  EXPECT_EQ(game().heroAt[19][6], 1);
  EXPECT_TRUE(windows().modalStack.empty());
}

// The food command: the bag opens at the battle window's lower right corner, the clock runs on
// while the hero eats, and the monster then scolds without doing damage.
TEST_F(BattleTest, AfterTheMealTheMonsterScoldsWithoutDamage) {
  game().heroHp = 10;
  game().heroLevel = 1;
  game().foodBag = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  const int healed = std::min<int>(game().levelMaxHp[1], 10 + game().foodHeal[1]);
  ASSERT_GT(healed, 10);
  windows().thenClick("pracw", "Command2");
  windows().then("itemw", [this](Form& bag) {
    Form& w = pracwUnder();
    EXPECT_FALSE(w["Command1"].visible);
    EXPECT_FALSE(w["Command2"].enabled);
    EXPECT_FALSE(w["Command3"].visible);
    EXPECT_EQ(w["lmado"].caption, U"食べ物を選択しました。");
    EXPECT_EQ(bag.left, w.left + w.width - bag.width - 20);
    EXPECT_EQ(bag.top, w.top + w.height - bag.height - 20);
    // The clock runs on during the meal.
    EXPECT_TRUE(w["Timer1"].enabled);
    windows().advance(5000);
    EXPECT_EQ(w["ato"].caption, U" 7 秒");
    bag.userPickRow("List1", 0);
    bag.userClick("Command1");
    bag.userClick("Command4");
  });
  windows().thenClick("textw", "push");  // what the meal restored
  windows().then("clickw", [this, healed](Form& c) {
    EXPECT_EQ(pracwUnder()["msg1"].caption, U"なにをやっているんだ！！");
    EXPECT_EQ(pracwUnder()["msg2"].caption, U"ちゃんと答えろよ");
    EXPECT_EQ(game().heroHp, healed);
    EXPECT_EQ(game().foodBag[1], 0);
    c.userClick("Command1");
  });
  windows().then("pracw", [this, healed](Form& w) {
    // A new prompt with the full time and the three commands back.
    EXPECT_EQ(w["ato"].caption, U" 12 秒");
    EXPECT_EQ(w["lmado"].caption, U" コマンドを選択して下さい。");
    for (const char* command : {"Command1", "Command2", "Command3"}) {
      EXPECT_TRUE(w[command].visible) << command;
      EXPECT_TRUE(w[command].enabled) << command;
    }
    EXPECT_EQ(game().heroHp, healed);
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_TRUE(effect("20"));
  EXPECT_EQ(game().heroHp, healed);
  EXPECT_EQ(game().heroExp, 8);
}

TEST_F(BattleTest, ATimeOutThatDefeatsTheHeroDuringTheMealEndsTheBattle) {
  game().heroHp = 7;
  game().foodBag = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  windows().thenClick("pracw", "Command2");
  // The time-out is judged inside the meal: its OK notice and the defeat open over the bag.
  windows().then("itemw", [this](Form&) { windows().advance(15000); });
  okNotice();
  windows().thenClick("deadw", "Command1");
  windows().then("itemw", [this](Form& bag) {
    EXPECT_EQ(windows().modalStack.front()->name(), "pracw");
    EXPECT_FALSE(windows().modalStack.front()->isOpen());
    EXPECT_EQ(game().mapNo, 101);
    bag.userClick("Command5");  // the bag closes without a meal
  });
  meetMonster();
  EXPECT_EQ(msg1, U"まだできないのかよ！！");
  EXPECT_EQ(msg2, U"たろうは   7の精神的ダメ－ジを受けた！");
  // No scolding follows: the battle had ended, and no window is left open.
  EXPECT_EQ(std::count(windows().opened.begin(), windows().opened.end(), "clickw"), 1);
  EXPECT_TRUE(windows().modalStack.empty());
  EXPECT_EQ(game().heroHp, 1);
  EXPECT_EQ(game().heroGold, 40);
  EXPECT_EQ(game().foodBag[1], 1);
  EXPECT_EQ(game().heroX, 19);
  EXPECT_EQ(game().heroY, 6);
}

TEST_F(BattleTest, TheClockAloneCanDefeatTheHero) {
  game().heroHp = 7;
  windows().then("pracw", [this](Form&) { windows().advance(15000); });
  okNotice();
  windows().then("deadw", [this](Form& d) {
    EXPECT_EQ(d["Label1"].caption, U"たろうは力尽きてしまいました");
    EXPECT_FALSE(pracwUnder()["Timer1"].enabled);
    d.userClick("Command1");
  });
  meetMonster();
  EXPECT_EQ(msg1, U"まだできないのかよ！！");
  EXPECT_TRUE(effect("12"));
  EXPECT_EQ(game().heroHp, 1);
  EXPECT_EQ(game().heroGold, 40);
  EXPECT_EQ(game().mapNo, 101);
  EXPECT_EQ(game().heroX, 19);
  EXPECT_EQ(game().heroY, 6);
  EXPECT_TRUE(windows().modalStack.empty());
}

// Monster 3 in slot 1 sets a first part and a second part as formulas.
TEST_F(BattleTest, TheMonstersPictureAndBothFormulaPartsAreDrawn) {
  std::string file;
  for (int k = 1; k <= 10; ++k) file += "m\ng3(2a-4b)\np\ngk3k2k\na\n12,7,5,12\nx=3,-1,yes\nend\n";
  f.t.install.writeData("MON12/MON3.DAT", file);
  game().map.mapMonsters[1] = 3;
  const int cellX = 32 * game().monsterSheetX[3], cellY = 32 * game().monsterSheetY[3];
  ASSERT_NE(std::pair(game().monsterSheetX[3], game().monsterSheetY[3]),
            std::pair(game().monsterSheetX[1], game().monsterSheetY[1]));

  windows().then("pracw", [&](Form& w) {
    const auto& mp = w["mp"].picture;
    const auto& strip = w["monw"].picture;
    bool same = true;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        same = same && mp.screenPixel(x, y) == strip.keptPixel(cellX + x, cellY + y) &&
               mp.keptPixel(x, y) == strip.keptPixel(cellX + x, cellY + y);
    EXPECT_TRUE(same) << "the picture of monster 3";

    EXPECT_TRUE(w["pracg1"].visible);
    EXPECT_FALSE(w["pract1"].visible);
    EXPECT_TRUE(w["pracg2"].visible);
    EXPECT_FALSE(w["pract2"].visible);
    const auto& numw = w["numw"].picture;
    // Whether the 8 x 16 cell at (x, y) of a box shows glyph g.
    auto showsGlyph = [&](const base::Picture& box, int g, int x, int y) {
      const int sx = 8 * game().glyphSheetX[g], sy = 16 * game().glyphSheetY[g];
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 8; ++col)
          if (box.keptPixel(x + col, y + row) != numw.keptPixel(sx + col, sy + row) ||
              box.screenPixel(x + col, y + row) != numw.keptPixel(sx + col, sy + row))
            return false;
      return true;
    };
    auto shows = [&](const base::Picture& box, char32_t ch, int x, int y) {
      return showsGlyph(box, formula::glyphOf(ch), x, y);
    };
    const Text head = U"3(2a-4b)";
    for (std::size_t i = 0; i < head.size(); ++i) {
      EXPECT_TRUE(shows(w["pracg1"].picture, head[i], 24 + 8 * static_cast<int>(i), 10))
          << "first part, column " << i;
    }
    // The second part starts afresh in its own box: two thirds at column 0.
    EXPECT_TRUE(shows(w["pracg2"].picture, U'3', 24, 20));
    EXPECT_TRUE(shows(w["pracg2"].picture, U'2', 24, 1));
    EXPECT_EQ(w["pracg2"].picture.keptPixel(30, 18), 0xFFFFFFu);
    // Neither box keeps a cursor, and the answer box is still empty.
    EXPECT_TRUE(showsGlyph(w["pracg1"].picture, formula::blankGlyph, 24 + 8 * 8, 10));
    const auto& box = w["kaitouw"].picture;
    EXPECT_TRUE(std::all_of(box.kept().begin(), box.kept().end(), [](auto p) { return p == 0; }));
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(msg1, U"yes");
}

// A warp's arrival square is pending while the battle of the step onto the warp runs; a defeat
// must not use it, or the hero would wake on that square of the village instead of (19, 6).
TEST_F(BattleTest, ADefeatOnAWarpStepWakesTheHeroOnItsSquareOfTheVillage) {
  field_fixture::Map m;
  m.tile(6, 5, "45");
  m.warps = {{6, 5, 8, 3, 4}};
  field_fixture::Map().writeTo(f.t.install, 8);
  walkOnto(m, 9, 5, 5);
  game().lastTownMap = 101;
  game().heroHp = 7;
  game().encounterSteps = 0;
  game().stepCount = 0;
  f.t.random.values = {0.0, 0.8};
  answer(U"x=2");
  okNotice();
  windows().thenClick("deadw", "Command1");
  f.rpgw().userClick("button2");
  EXPECT_EQ(msg2, U"たろうは   7の精神的ダメ－ジを受けた！");
  EXPECT_EQ(game().mapNo, 101);
  EXPECT_EQ(game().heroX, 19);
  EXPECT_EQ(game().heroY, 6);
  EXPECT_EQ(game().heroAt[19][6], 1);
  EXPECT_EQ(game().heroAt[3][4], 0);
  EXPECT_EQ(game().arriveX, 0);
  EXPECT_EQ(game().mapChangeDue, 0);
  EXPECT_TRUE(windows().modalStack.empty());
}

TEST_F(BattleTest, ASecondBattleWithTheSameMonsterReadsNoFile) {
  answer(U"x=3");
  okNotice();
  meetMonster();
  f.t.install.remove("MON12/MON1.DAT");
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(game().problemSet, 2);
}

// The monster and glyph strips are read at the first battle and shared by every later one.
TEST_F(BattleTest, TheStripsAreReadOnceForTheWholeGame) {
  base::Picture monsters, glyphs, portrait;
  windows().then("pracw", [&](Form& w) {
    monsters = w["monw"].picture;
    glyphs = w["numw"].picture;
    portrait = w["sp"].picture;
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  ASSERT_GT(monsters.width(), 0);
  ASSERT_GT(glyphs.width(), 0);

  f.t.install.remove("GRA1/monsters.ppm");
  f.t.install.remove("GRA1/glyphs.ppm");
  f.t.install.remove("GRA1/hero.ppm");
  windows().then("pracw", [&](Form& w) {
    EXPECT_EQ(w["sp"].picture.kept(), portrait.kept());
    EXPECT_EQ(w["monw"].picture.kept(), monsters.kept());
    EXPECT_EQ(w["numw"].picture.kept(), glyphs.kept());
    EXPECT_EQ(w["numw"].picture.width(), glyphs.width());
  });
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(msg1, U"right you are");
}

// A strip missing at the first battle names its file, and the next battle looks for it again.
TEST_F(BattleTest, AMissingStripNamesItsFileAtEachBattle) {
  const std::string strip = f.t.install.read("GRA1/monsters.ppm");
  f.t.install.remove("GRA1/monsters.ppm");
  for (int tries = 0; tries < 2; ++tries) {
    try {
      meetMonster();
      ADD_FAILURE() << "fought without the monster strip";
    } catch (const base::DataError& e) {
      EXPECT_EQ(e.file(), "GRA1/monsters.ppm");
      EXPECT_EQ(e.problem(), "the picture is missing");
    }
  }
  f.t.install.writeBytes("GRA1/monsters.ppm", strip);
  answer(U"x=3");
  okNotice();
  meetMonster();
  EXPECT_EQ(msg1, U"right you are");
}

// A monster map may leave a slot empty only where no roll reaches it.
TEST_F(BattleTest, AnEmptySlotThatARollReachesNamesTheMapsLine) {
  game().map.mapMonsters[1] = 0;
  try {
    meetMonster();
    ADD_FAILURE() << "fought";
  } catch (const base::DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "MAP1/MAP5.DAT line 4: monster slot 1 names monster \"\", not one of 1..34");
  }
}

TEST(EncounterRoll, GuardsWeightsAndSlots) {
  testing_support::TestGame test;
  world::Game& game = test.game;
  game.map.monstersOn = 1;
  game.heroX = 3;
  game.heroY = 4;
  struct Roll {
    const char* code;
    double u1, u2;
    int slot;
  };
  const Roll rolls[] = {
      {"40", 0.99, 0.99, 1}, {"40", 0.0, 0.70, 0},   {"40", 0.0, 0.72, 1},
      {"105", 0.99, 0.0, 0}, {"105", 0.99, 0.15, 4}, {"109", 0.99, 0.15, 4},
      {"82", 0.6, 0.5, 0},   {"82", 0.6, 0.6, 2},    {"7a", 0.99, 0.99, 1},
  };
  for (const auto& r : rolls) {
    game.map.tileCode[3][4] = maps::tileCodeOf(base::fromUtf8(r.code));
    test.random.values = {r.u1, r.u2};
    EXPECT_EQ(battle::encounterRoll(game), r.slot) << r.code << " " << r.u1 << " " << r.u2;
  }
  EXPECT_EQ(test.random.reseeds, 2 * static_cast<int>(std::size(rolls)));

  game.map.tileCode[3][4] = maps::tileCodeOf(U"109");
  for (auto guard : {&world::GameState::gameCleared, &world::GameState::commandOpen}) {
    game.*guard = 1;
    test.random.values = {0.99, 0.99};
    EXPECT_EQ(battle::encounterRoll(game), 0);
    game.*guard = 0;
  }
  game.map.monstersOn = 0;
  EXPECT_EQ(battle::encounterRoll(game), 0);
}

// The last master poses problems 6 to 10 of slot 4, with story lines between them.
class LastMasterTest : public BattleTest {
 protected:
  LastMasterTest() {
    std::string story;
    for (int k = 0; k <= 8; ++k) story += "\"L" + std::to_string(k) + " *\"\n";
    f.t.install.writeData("DATA1/lastmesg.txt", story);
    f.t.install.writeData("DATA1/MESSAGE.DAT", "\"a1\",\"a2\"\n\"b1\",\"b2\"\n");
    game().map.mapMonsters[4] = 1;
    game().monsterProblemSet[1] = 3;
  }
  void readOn() {
    windows().then("textw", [this](Form& t) {
      said.push_back(base::toUtf8(dynamic_cast<services::Textw&>(t).message().pages.at(0)));
      t.userClick("push");
    });
  }
  std::vector<std::string> said;
};

TEST_F(LastMasterTest, ADefeatInTheThirdFightEndsTheSequence) {
  readOn();
  for (int k = 0; k < 2; ++k) {
    answer(U"x=3");
    okNotice();
    readOn();
  }
  game().heroHp = 7;
  answer(U"x=2");
  okNotice();
  windows().thenClick("deadw", "Command1");
  battle::fightLastMaster(game());
  EXPECT_EQ(said, (std::vector<std::string>{"L0 たろう", "L1 たろう", "L2 たろう"}));
  EXPECT_EQ(game().problemSet, 8);
  EXPECT_EQ(game().monsterProblemSet[1], 3);
  EXPECT_EQ(game().lastMasterBeaten, 0);
  EXPECT_EQ(game().mapNo, 101);
}

// Bumping into the last master runs his five fights inside the step; when he is beaten, that step
// ends in the first village, on (19, 6), with the game cleared.
TEST_F(LastMasterTest, TheStepThatBeatsTheLastMasterEndsInTheFirstVillage) {
  field_fixture::Map m;
  m.monsters = "0,\"1\",\"1\",\"1\",\"1\"";
  m.people = {{"8", "", "", {{6, 5}}}};
  walkOnto(m, 305, 5, 5);
  game().levelExp[2] = 30000;  // no level is won on the way
  game().lastTownMap = 106;
  readOn();
  for (int k = 0; k < 5; ++k) {
    answer(U"x=3");
    okNotice();
    readOn();
  }
  for (int k = 0; k < 3; ++k) readOn();
  f.rpgw().userClick("button2");
  EXPECT_EQ(said.size(), 9u);
  EXPECT_EQ(game().lastMasterBeaten, 1);
  EXPECT_EQ(game().gameCleared, 1);
  EXPECT_EQ(game().mapNo, 101);
  EXPECT_EQ(game().lastTownMap, 101);
  EXPECT_EQ(game().heroX, 19);
  EXPECT_EQ(game().heroY, 6);
  EXPECT_EQ(game().heroAt[19][6], 1);
  EXPECT_EQ(game().mapChangeDue, 0);
  EXPECT_EQ(game().arriveX, 0);
  EXPECT_TRUE(windows().modalStack.empty());
  EXPECT_EQ(std::count(windows().opened.begin(), windows().opened.end(), "pracw"), 5);
}

TEST_F(LastMasterTest, FiveAnswersEndTheGameWithANewBag) {
  game().itemBag = {0, 1, 2, 5, 0, 0, 0, 0, 0};
  readOn();
  for (int k = 0; k < 5; ++k) {
    answer(U"x=3");
    okNotice();
    readOn();
  }
  readOn();  // L6
  readOn();  // L7, the joint message of one page
  readOn();  // L8, after the closing effect
  battle::fightLastMaster(game());
  EXPECT_EQ(said.size(), 9u);
  EXPECT_EQ(said.back(), "L8 たろう");
  EXPECT_TRUE(effect("5"));
  EXPECT_EQ(game().itemBag, (std::array<world::I2, 9>{0, 3, 27, 30, 0, 0, 0, 0, 0}));
  EXPECT_EQ(game().endingLines[1][2], U"b1");
  EXPECT_EQ(game().endingLines[2][1], U"a2");
  EXPECT_EQ(game().lastMasterBeaten, 1);
  EXPECT_EQ(game().problemSet, 10);
}

}  // namespace
