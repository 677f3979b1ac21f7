// Focus and Enter in the game's dialogs, at the real keyboard: what a player finds focused when a
// dialog opens, what one Enter does there, and that a held Enter presses nothing twice.
#include <gtest/gtest.h>

#include <QApplication>

#include "battle/battle.h"
#include "battle/deadw.h"
#include "belongings/bags.h"
#include "events/events.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using testing_support::activate;
using testing_support::focusName;
using testing_support::Player;
using testing_support::press;
using testing_support::repeatHeld;
using testing_support::Steps;

struct Program : testing_support::RealGame {
  // What the player sees: the window on top and the control with the focus.
  std::string seen() { return top() + " " + focusName(); }
};

// The battle with monster 1 of the map's first slot, at its first problem.
void openFirstProblem(Program& p) {
  p.game.map.mapMonsters[1] = 1;
  p.windows.entry([&] {
    battle::loadMonsterFile(p.game, 1);
    p.game.monsterSlot = 1;
    p.game.problemSet = 1;
    battle::openFight(p.game);
  });
}

TEST(DialogFocusTest, TheStoresQuestionWaitsForThePlayersChoice) {
  Program p;
  std::vector<std::string> seen;
  bool listEnabledEarly = true;
  int goldBefore = 0;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.heroGold = 500;
    goldBefore = 500;
    p.windows.entry([&] { events::visitStore(p.game); });
  });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });  // answers nothing
  steps.push_back([] { repeatHeld(Qt::Key_Return, 4); });
  steps.push_back([&] {
    listEnabledEarly = (*p.topForm())["List1"].enabled;
    seen.push_back((*p.topForm())["Command1"].visible ? "asking" : "answered");
  });
  steps.push_back([] { press(Qt::Key_Right); });  // はい
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });
  // The answer leads to the choice of goods, not to ｷｬﾝｾﾙ: another Enter must not close the store.
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { repeatHeld(Qt::Key_Return, 4); });
  steps.push_back([&] {
    seen.push_back(p.seen());
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"convw mado", "asking", "convw Command1", "convw List1",
                                            "convw List1"}));
  EXPECT_FALSE(listEnabledEarly);
  EXPECT_EQ(p.game.heroGold, goldBefore);
}

TEST(DialogFocusTest, ANoticeClosesOnEnterAndAHeldEnterClosesOnlyOne) {
  // The crests and the defeat notice each have one button; one opens right after the other.
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.windows.entry([&] {
      events::crestCommand(p.game);
      battle::Deadw deadw(p.game);
      p.game.windows.runModal(deadw);
    });
    seen.push_back("both closed");
  });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] { seen.push_back(p.top()); });
  steps.push_back([] { repeatHeld(Qt::Key_Return, 4); });
  steps.push_back([&] { seen.push_back(p.top()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    seen.push_back(p.top());
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"monw Command1", "deadw", "deadw", "both closed", "none"}));
}

TEST(DialogFocusTest, TheBagTakesOneStepAnEnterAndAHeldEnterDoesNotEat) {
  Program p;
  std::vector<std::string> seen;
  const belongings::Bag foods{0, 1, 2, 0, 0, 0, 0, 0, 0};
  belongings::Bag afterHeld{};
  int eaten = 0;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.foodBag = foods;
    p.windows.entry([&] { belongings::foodCommand(p.game); });
  });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Down); });
  steps.push_back([] { press(Qt::Key_Return); });  // picks the line under the highlight
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });  // 食べる
  steps.push_back([] { repeatHeld(Qt::Key_Return, 4); });
  steps.push_back([&] {
    seen.push_back(p.seen());
    afterHeld = p.game.foodBag;
  });
  steps.push_back([] { press(Qt::Key_Return); });  // OK: the meal is told, then eaten
  steps.push_back([&] {
    seen.push_back(p.top());
    eaten = p.game.bagAction == 1 ? p.game.bagPick : 0;
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], "itemw List1");
  EXPECT_EQ(seen[1], "itemw Command1");
  EXPECT_EQ(seen[2], "itemw Command4");
  EXPECT_EQ(afterHeld, foods);
  EXPECT_EQ(seen[3], "textw");
  EXPECT_EQ(eaten, 2);  // the line the player moved to
}

// A hero who walks into a battle with an arrow key held down must not find the focus moved to
// 食べ物 or 逃げる by the key's repeats; an arrow pressed in the battle window moves it as usual.
TEST(DialogFocusTest, AnArrowHeldFromTheFieldDoesNotMoveTheBattlesFocus) {
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.heroHp = 999;
    openFirstProblem(p);
  });
  steps.push_back([] { repeatHeld(Qt::Key_Right, 3); });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Right); });
  steps.push_back([&] {
    seen.push_back(p.seen());
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "pracw Command1");
  EXPECT_NE(seen[1], "pracw Command1");
}

TEST(DialogFocusTest, InBattleEnterFightsJudgesAndAfterTheNoticeFightsAgain) {
  Program p;
  std::vector<std::string> seen;
  bool helpOpened = true;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.heroHp = 999;
    openFirstProblem(p);
  });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });  // 問題と戦う, the default command
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_9); });
  steps.push_back([] { press(Qt::Key_Return); });  // the keypad's enter judges
  steps.push_back([] { repeatHeld(Qt::Key_Return, 4); });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });  // the OK notice
  steps.push_back([&] { activate(QApplication::activeModalWidget()); });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    seen.push_back(p.seen());
    helpOpened = p.windows.help().isOpen();
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"pracw Command1", "pracw enter", "clickw Command1",
                                            "pracw Command1", "pracw enter"}));
  EXPECT_FALSE(helpOpened);
}

TEST(DialogFocusTest, AfterAMealInBattleEnterFightsTheProblem) {
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.foodBag = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    openFirstProblem(p);
  });
  steps.push_back([] { press(Qt::Key_Down); });    // 食べ物
  steps.push_back([] { press(Qt::Key_Return); });  // the bag beside the battle
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });  // the line under the highlight
  steps.push_back([] { press(Qt::Key_Return); });  // 食べる
  steps.push_back([] { press(Qt::Key_Return); });  // OK
  steps.push_back([] { press(Qt::Key_Return); });  // the meal's message
  steps.push_back([&] { seen.push_back(p.top()); });
  steps.push_back([] { press(Qt::Key_Return); });  // the OK notice
  steps.push_back([&] { activate(QApplication::activeModalWidget()); });
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    seen.push_back(p.seen());
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"itemw List1", "clickw", "pracw Command1", "pracw enter"}));
}

}  // namespace
