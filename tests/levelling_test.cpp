// Levelling up: one level a step up to level 30, the hit points restored, the four pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "events/events.h"
#include "field_fixture.h"
#include "services/textw.h"
#include "world/rpgw.h"

namespace {

using base::Text;
using field_fixture::FieldGame;
using field_fixture::Map;

// Each test puts the hero in a chosen state, lets a level-up happen or fail to happen, and checks
// the hero's level, hit points, sounds and message pages. The level-up is reached directly through
// events::levelUp, or through rpgw's step buttons, which also test the experience. Random rolls,
// sound and windows are scripted in f. A message handler must therefore be queued with readMessage
// before the action; it runs while the message is open and leaves the pages in messages.
struct LevelTest : ::testing::Test {
  LevelTest() {
    f.enter(Map(), 7, 5, 5);
    g().heroName = U"はなこ";
    g().encounterSteps = 30000;
    // Drops what entering the map recorded, so that effectFiveLoads counts from zero.
    f.t.mixer.calls.clear();
  }
  world::Game& g() { return f.game(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }

  // Reads the level-up message page by page and closes it.
  void readMessage() {
    // Nothing is read yet: the handler waits for the next textw to open, so one call is needed for
    // each expected level-up.
    windows().then("textw", [this](base::Form& textw) {
      const auto& read = dynamic_cast<services::Textw&>(textw).message().pages;
      messages.push_back(read);
      EXPECT_EQ(read.size(), 4u);
      // The status lines show the new level before the message opens.
      EXPECT_TRUE(f.rpgw()["Label1"].caption.ends_with(base::numText(g().heroLevel)));
      while (textw.isOpen()) textw.userClick("push");
    });
  }
  int effectFiveLoads() {
    return static_cast<int>(
        std::count(f.t.mixer.calls.begin(), f.t.mixer.calls.end(), std::string("openWave 5.wav")));
  }
  std::vector<std::vector<Text>> messages;
  FieldGame f;
};

TEST_F(LevelTest, ALevelUpRestoresTheHitPointsAndTellsItInFourPages) {
  g().heroLevel = 4;
  g().heroHp = 3;
  g().levelMaxHp[5] = 95;
  // The rolls are used in the order of the pages. 0.6 gives a rise of 7 and 0.95 a rise of 10,
  // that is, ten times the roll, cut to a whole number, plus 1.
  f.t.random.values = {0.6, 0.95};
  readMessage();
  events::levelUp(g());
  EXPECT_EQ(g().heroLevel, 5);
  EXPECT_EQ(g().heroHp, 95);
  EXPECT_EQ(effectFiveLoads(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            (std::vector<Text>{U"はなこのレベルが１つ上がった！", U"体力が最大 95Pになった！",
                               U"かしこさが 7上がった！", U"運の良さが10上がった！"}));
}

TEST_F(LevelTest, TheNewMaximumIsShownInFourCharacters) {
  // The maximum is padded to three places before the P, and of a longer number the last three
  // digits stay: 1234 reads 234P. Rolls 0.0 and 0.999 give the two ends of the rise, 1 and 10.
  struct Case {
    int maximum;
    Text field;
    double roll;
    Text rise;
  } cases[] = {
      {120, U"120P", 0.0, U" 1"},
      {85, U" 85P", 0.45, U" 5"},
      {7, U"  7P", 0.999, U"10"},
      {1234, U"234P", 0.3, U" 4"},
  };
  for (const auto& c : cases) {
    // The level is set back on each pass because levelUp has raised it to 11, the row whose
    // maximum is replaced below.
    g().heroLevel = 10;
    g().levelMaxHp[11] = static_cast<world::I2>(c.maximum);
    f.t.random.values = {c.roll, c.roll};
    messages.clear();
    readMessage();
    events::levelUp(g());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0][1], U"体力が最大" + c.field + U"になった！") << c.maximum;
    EXPECT_EQ(messages[0][2], U"かしこさが" + c.rise + U"上がった！") << c.roll;
    EXPECT_EQ(messages[0][3], U"運の良さが" + c.rise + U"上がった！") << c.roll;
  }
}

TEST_F(LevelTest, LevelThirtyIsTheLast) {
  g().heroLevel = 29;
  readMessage();
  events::levelUp(g());
  EXPECT_EQ(g().heroLevel, 30);
  EXPECT_EQ(g().heroHp, g().levelMaxHp[30]);

  // One hit point would show at once if the refused level-up still restored them.
  g().heroHp = 1;
  std::size_t opened = windows().opened.size();
  f.t.mixer.calls.clear();
  events::levelUp(g());
  EXPECT_EQ(g().heroLevel, 30);
  EXPECT_EQ(g().heroHp, 1);
  EXPECT_EQ(windows().opened.size(), opened);
  EXPECT_TRUE(f.t.mixer.calls.empty());
}

TEST_F(LevelTest, TheStepRaisesOneLevelOnlyWhenTheExperiencePassesTheThreshold) {
  g().heroLevel = 4;
  // Experience equal to the threshold is not enough; it has to be greater.
  g().heroExp = g().levelExp[5];
  f.rpgw().userClick("button2");
  EXPECT_EQ(g().heroLevel, 4);
  EXPECT_TRUE(messages.empty());

  // Past three thresholds at once: one level a step.
  g().heroExp = g().levelExp[7] + 1;
  // The fourth step expects 7 again, as the experience does not pass the next threshold. No
  // handler is queued for it, since no message may open.
  for (int expected : {5, 6, 7, 7}) {
    if (expected != g().heroLevel) readMessage();
    f.rpgw().userClick(expected % 2 ? "button1" : "button2");
    EXPECT_EQ(g().heroLevel, expected);
  }
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(g().heroHp, g().levelMaxHp[7]);
}

TEST_F(LevelTest, AtLevelThirtyTheStepsCheckButNothingHappens) {
  g().heroLevel = 30;
  g().heroHp = 10;
  // A table of only 30 rows leaves the thresholds above it at 0.
  std::fill(g().levelExp.begin() + 31, g().levelExp.end(), 0);
  // One point is more than the emptied threshold of level 31, so the limit of thirty levels alone
  // holds the hero back.
  g().heroExp = 1;
  f.t.mixer.calls.clear();
  f.rpgw().userClick("button2");
  f.rpgw().userClick("button1");
  EXPECT_EQ(g().heroLevel, 30);
  EXPECT_EQ(g().heroHp, 10);
  EXPECT_EQ(effectFiveLoads(), 0);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
