// The dialogs by the keyboard alone: Tab reaches the store's 買う and OK, the quit options and the
// answers of a question; Space and Return press them; Escape says no, cancels or closes; ^ types
// the power in a battle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <filesystem>

#include "battle/battle.h"
#include "belongings/bags.h"
#include "events/events.h"
#include "services/quitting.h"
#include "services/seisekiw.h"
#include "services/textw.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using testing_support::activate;
using testing_support::focusName;
using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

struct Program : testing_support::RealGame {
  std::string seen() { return top() + " " + focusName(); }
};

// Tab until the control has the focus, as a player would, in the window on top.
std::function<void()> tabTo(const char* control) {
  return [control] {
    if (QWidget* modal = QApplication::activeModalWidget()) activate(modal);
    for (int k = 0; k < 30 && focusName() != control; ++k) press(Qt::Key_Tab);
  };
}

std::function<void()> key(int k) {
  return [k] { press(k); };
}

TEST(DialogKeysTest, TheStoreSellsByTabAndSpace) {
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.heroGold = 500;
    p.game.foodBag = {};
    p.windows.entry([&] { events::visitStore(p.game); });
  });
  for (auto s : {tabTo("Command1"), key(Qt::Key_Space),  // はい
                 tabTo("List1"), key(Qt::Key_Down), key(Qt::Key_Space), tabTo("ok")})
    steps.push_back(s);
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back(key(Qt::Key_Space));  // 買う, and the focus goes on to OK
  steps.push_back([&] { seen.push_back(p.seen()); });
  steps.push_back(key(Qt::Key_Return));  // OK
  steps.push_back([&] {
    seen.push_back(p.top());
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"convw ok", "convw push", "none"}));
  EXPECT_NE(p.game.foodBag[1], 0) << "the food was bought";
  EXPECT_LT(p.game.heroGold, 500);
}

// 記録して終了 is chosen by Tab and Space or Return, and carried out by Return on OK. The window
// has no default button: Return on an option only chooses it.
TEST(DialogKeysTest, TheQuitOptionsAreChosenAndCarriedOutByKeys) {
  Program p;
  std::string chosen;
  Steps steps = p.beginAdventure();
  steps.push_back([&] { p.windows.entry([&] { services::quitCommand(p.game); }); });
  auto note = [&] {
    const auto& endw = *p.topForm();
    for (const char* o : {"Option1", "Option2", "Option3"})
      if (endw[o].value) chosen += std::string(chosen.empty() ? "" : " ") + o;
  };
  for (auto s : {tabTo("Option3"), key(Qt::Key_Space), tabTo("Option2"), key(Qt::Key_Return)})
    steps.push_back(s);
  steps.push_back(note);
  for (auto s : {tabTo("Option1"), key(Qt::Key_Space)}) steps.push_back(s);
  steps.push_back(note);
  steps.push_back(tabTo("Command1"));
  steps.push_back(key(Qt::Key_Return));  // the program ends, the adventure saved
  Player player(std::move(steps));
  EXPECT_EQ(p.run(), 0);
  EXPECT_EQ(chosen, "Option2 Option1");
  EXPECT_TRUE(p.windows.ending());
  EXPECT_TRUE(std::filesystem::exists(p.install.dir() / "DATA1" / "SAVE2.DAT"));
}

// A question of a person: いいえ reached by Tab and pressed by Space, or said by Escape; はい by
// Tab and Return.
TEST(DialogKeysTest, AQuestionIsAnsweredByTabSpaceReturnOrEscape) {
  struct Case {
    const char* how;
    std::vector<std::function<void()>> answer;
    int yes;
  };
  std::vector<Case> cases = {
      {"Tab to いいえ, Space", {tabTo("iie"), key(Qt::Key_Space)}, 0},
      {"Escape", {key(Qt::Key_Escape)}, 0},
      {"Tab to はい, Return", {tabTo("hai"), key(Qt::Key_Return)}, 1},
  };
  for (auto& c : cases) {
    Program p;
    std::string said;
    Steps steps = p.beginAdventure();
    int answer = -1;
    steps.push_back([&] {
      p.windows.entry([&] {
        answer =
            services::askYesNo(p.game, U"いっしょに行きますか？", U"よろしく。", U"ざんねん。");
      });
    });
    for (auto& s : c.answer) steps.push_back(s);
    steps.push_back([&] {
      said = p.seen();
      for (const auto& line : (*p.topForm())["mado"].picture.printedLines())
        if (!line.empty()) said += " " + base::toUtf8(line);
      p.end();
    });
    Player player(std::move(steps));
    p.run();
    EXPECT_EQ(said, std::string("textw push いっしょに行きますか？ ") +
                        (c.yes ? "よろしく。" : "ざんねん。"))
        << c.how;
    EXPECT_EQ(answer, -1) << c.how << ": the window is still open on the reply";
  }
}

// Escape in each window that has a no, a cancel or a close: what is on top afterwards.
TEST(DialogKeysTest, EscapeSaysNoCancelsOrCloses) {
  struct Case {
    const char* window;
    std::function<void(Program&)> open;
    std::string after;
  };
  std::vector<Case> cases = {
      {"the store's question", [](Program& p) { events::visitStore(p.game); },
       "convw farewell push"},
      {"the quit options", [](Program& p) { services::quitCommand(p.game); }, "none"},
      {"鞄の中",
       [](Program& p) {
         p.game.foodBag = {0, 1, 2, 0, 0, 0, 0, 0, 0};
         belongings::foodCommand(p.game);
       },
       "none"},
      {"成績", [](Program& p) { services::openProgress(p.game, p.game.selectedSlot); }, "none"},
  };
  for (auto& c : cases) {
    Program p;
    std::string before, after;
    Steps steps = p.beginAdventure();
    steps.push_back([&] { p.windows.entry([&] { c.open(p); }); });
    steps.push_back([&] {
      before = p.top();
      if (QWidget* modal = QApplication::activeModalWidget()) activate(modal);
    });
    steps.push_back(key(Qt::Key_Escape));
    steps.push_back([&] {
      after = p.top();
      if (after == "convw")
        after += ((*p.topForm())["push"].visible ? " farewell " : " asking ") + focusName();
      p.end();
    });
    Player player(std::move(steps));
    p.run();
    EXPECT_NE(before, "none") << c.window;
    EXPECT_EQ(after, c.after) << c.window;
  }
}

TEST(DialogKeysTest, EscapeCancelsTheConfirmationAndClosesTheHelp) {
  Program p;
  std::string afterCancel;
  bool helpOpen = false, helpAfterEscape = true;
  Steps steps{[&] { p.widget("List1")->setFocus(); }, key(Qt::Key_Down), key(Qt::Key_Space),
              [] { testing_support::type("abcd"); }, key(Qt::Key_Return)};
  steps.push_back(key(Qt::Key_Escape));  // ｷｬﾝｾﾙ on okw
  steps.push_back([&] {
    afterCancel = p.top() + " " + base::toUtf8((*p.game.rpgw)["Text1"].text);
    p.windows.entry([&] { p.game.windows.helpContents(); });
  });
  steps.push_back([&] {
    helpOpen = p.windows.help().isOpen();
    QWidget* help = p.windows.help().browser();
    activate(help);
    help->setFocus();
  });
  steps.push_back(key(Qt::Key_Escape));
  steps.push_back([&] {
    helpAfterEscape = p.windows.help().isOpen();
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(afterCancel, "none ");
  EXPECT_TRUE(helpOpen);
  EXPECT_FALSE(helpAfterEscape);
}

// ^ on the keyboard is the keypad's 乗: x^2 is typed as the keypad's x, 2, 乗; j stays 乗.
TEST(DialogKeysTest, ACaretTypesThePower) {
  Program p;
  base::Text typed;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.heroHp = 999;
    p.game.map.mapMonsters[1] = 1;
    p.windows.entry([&] {
      battle::loadMonsterFile(p.game, 1);
      p.game.monsterSlot = 1;
      p.game.problemSet = 1;
      battle::openFight(p.game);
    });
  });
  steps.push_back(key(Qt::Key_Return));  // 問題と戦う
  steps.push_back([] { testing_support::type("x^2+y2j"); });
  steps.push_back([&] {
    typed = p.game.formulaState.answerText;
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(typed, U"x2j+y2j");
}

}  // namespace
