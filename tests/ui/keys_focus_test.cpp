// Keys, focus and close requests in the real windows: what a player's keyboard does in each one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "events/events.h"
#include "services/clickw.h"
#include "services/endw.h"
#include "services/quitting.h"
#include "services/textw.h"
#include "shell/okw.h"
#include "shell/title_screen.h"
#include "ui/key_mapping.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using testing_support::closeFromFrame;
using testing_support::focusName;
using testing_support::hold;
using testing_support::modalWindow;
using testing_support::Player;
using testing_support::press;
using testing_support::Steps;
using testing_support::type;

// Plays the game's windows through scripted keys and close requests, then checks focus, printed
// text, the save file and the game's state. The tests that run the game queue lambdas as Steps,
// hand them to a Player and call run(), whose event loop plays them one by one. The Player sets
// its next timer before it runs a step, so a step may block inside a modal window while later
// steps act on that window. Something in the script must end the program, or run() does not
// return. The key-code and window-flag tests call the UI classes directly, without that loop.
std::vector<base::Text> printed(base::Form& form) {
  return form["mado"].picture.printedLines();
}

struct Program : testing_support::RealGame {
  // The way into the adventure, noting the window the name's Enter opens.
  Steps beginAdventure() {
    // The base puts this callback between the Enter that opens the confirmation and the Enter that
    // accepts it, so top() is read while that window is still up. It captures this, so the Program
    // has to outlive the steps.
    return RealGame::beginAdventure([this] { seen.push_back(top()); });
  }
  // Filled only while run() plays the steps; an entry is "none" if no modal form was open at that
  // moment.
  std::vector<std::string> seen;
};

// The keypad modifier matters as much as the key: 2 gives 98 on the keypad and 50 on the main row,
// while the arrows keep 37 to 40 even with that modifier set.
TEST(KeyMappingTest, QtKeysGiveTheGamesKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // Two separate numbers that must not be mixed: M gives keyCode 77 and keyAscii 109 ('m'), and
    // 109 is also the keyCode of the keypad minus. keyAscii follows the case of the text and is 0
    // for keys without text.
    int keyCode, keyAscii;
  } cases[] = {
      {Qt::Key_2, Qt::KeypadModifier, "2", 98, '2'},
      {Qt::Key_6, Qt::KeypadModifier, "6", 102, '6'},
      {Qt::Key_9, Qt::KeypadModifier, "9", 105, '9'},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", 109, '-'},
      {Qt::Key_2, Qt::NoModifier, "2", 50, '2'},
      {Qt::Key_Minus, Qt::NoModifier, "-", 189, '-'},
      {Qt::Key_F2, Qt::NoModifier, "", 113, 0},
      {Qt::Key_F4, Qt::NoModifier, "", 115, 0},
      {Qt::Key_Colon, Qt::NoModifier, ":", 186, ':'},
      {Qt::Key_At, Qt::NoModifier, "@", 192, '@'},
      {Qt::Key_End, Qt::NoModifier, "", 35, 0},
      {Qt::Key_Left, Qt::KeypadModifier, "", 37, 0},
      {Qt::Key_Up, Qt::KeypadModifier, "", 38, 0},
      {Qt::Key_Right, Qt::KeypadModifier, "", 39, 0},
      {Qt::Key_Down, Qt::KeypadModifier, "", 40, 0},
      {Qt::Key_M, Qt::NoModifier, "m", 77, 'm'},
      {Qt::Key_Q, Qt::ShiftModifier, "Q", 81, 'Q'},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
  };
  for (const auto& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    ui::GameKey key = ui::gameKey(event);
    EXPECT_EQ(key.keyCode, c.keyCode) << c.key << " " << c.text;
    EXPECT_EQ(key.keyAscii, c.keyAscii) << c.key << " " << c.text;
  }
}

// Covers two kinds of key handling on the title screen: the list moves its highlight with the
// arrows and picks with Enter, while the name box edits text. From an empty box the typing would
// go "bc", "abc", "abcd", then Left and Backspace remove the c and leave "abd".
TEST(KeysFocusTest, TheNameBoxAndTheSlotListHaveTheirOwnKeys) {
  Program p;
  std::string textAfterEditing;
  // Starts true, and the numbers below at -1, so that steps which never ran make the checks fail
  // instead of passing by chance.
  bool helpOpened = true;
  int rowAtFocus = -1, rowAfterArrows = -1, slotAfterArrows = -1, slotAfterEnter = -1;
  Player player({[&] { p.widget("List1")->setFocus(); },
                 [&] { rowAtFocus = (*p.game.rpgw)["List1"].listIndex; },
                 [] { press(Qt::Key_Down); }, [] { press(Qt::Key_Down); },
                 [&] {
                   // The highlight and the chosen slot are read together, before Enter, because
                   // they differ at this point: the row has moved by two and selectedSlot is still
                   // 0.
                   rowAfterArrows = (*p.game.rpgw)["List1"].listIndex;
                   slotAfterArrows = p.game.selectedSlot;
                 },
                 [] { press(Qt::Key_Return); }, [&] { slotAfterEnter = p.game.selectedSlot; },
                 [&] { p.widget("Text1")->setFocus(); }, [] { type("bc"); },
                 [] { press(Qt::Key_Home); }, [] { type("a"); }, [] { press(Qt::Key_End); },
                 [] { type("d"); }, [] { press(Qt::Key_Left); }, [] { press(Qt::Key_Backspace); },
                 [&] {
                   textAfterEditing = base::toUtf8((*p.game.rpgw)["Text1"].text);
                   helpOpened = p.windows.help().isOpen();
                   p.end();
                 }});
  p.run();
  EXPECT_EQ(rowAfterArrows, rowAtFocus + 2);
  EXPECT_EQ(slotAfterArrows, 0);  // moving the highlight picks nothing yet
  // Rows count from 0 and slots from 1, so row 2 picks slot 3.
  EXPECT_EQ(slotAfterEnter, rowAfterArrows + 1);
  auto* box = qobject_cast<QLineEdit*>(p.widget("Text1"));
  ASSERT_NE(box, nullptr);
  // Whatever the box held after the pick, Home put "a" first, End put "d" last and Backspace
  // took the character before the last.
  ASSERT_GE(textAfterEditing.size(), 3u);
  EXPECT_EQ(textAfterEditing.front(), 'a');
  EXPECT_EQ(textAfterEditing.substr(textAfterEditing.size() - 2), "bd");
  EXPECT_FALSE(helpOpened);
}

// Starting at 5, the first Right leads to 6. The held Left is one real press and five
// auto-repeats, and only the press may count, which leads back to 5; a hero who also moved on
// repeats would end further left.
TEST(KeysFocusTest, TheFirstKeyOfTheAdventureMovesTheHeroAndAHeldArrowOneSquare) {
  Program p;
  int startX = -1, afterFirst = -1, afterHeld = -1;
  Steps steps = p.beginAdventure();
  steps.push_back([&] { startX = p.game.heroX; });
  steps.push_back([] { press(Qt::Key_Right); });
  steps.push_back([&] { afterFirst = p.game.heroX; });
  steps.push_back([] { hold(Qt::Key_Left, 5); });
  steps.push_back([&] {
    afterHeld = p.game.heroX;
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(p.seen, std::vector<std::string>{"okw"});
  // Keeps the start away from low and high columns, so that the edge does not hide a wrong move;
  // it also fails if startX is still -1.
  ASSERT_GT(startX, 1);
  ASSERT_LT(startX, 20);
  EXPECT_EQ(afterFirst, startX + 1);
  EXPECT_EQ(afterHeld, startX);
}

// The question opens with the focus on the picture "mado", which is why Enter has no button to
// press. Only after Tab has moved the focus to "hai" does Enter answer, and then the focus passes
// to "push".
TEST(KeysFocusTest, EnterAloneNeverAnswersTheInnsQuestion) {
  Program p;
  std::vector<std::string> focusAtOpen;
  // The two counts start out different, so the equality below cannot hold unless both steps ran.
  std::size_t linesAtOpen = 0, linesAfterEnters = 1;
  bool haiStillShown = false;
  int goldBefore = 0;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    p.game.map.personText[1][1] = U"ミルカ亭";
    p.game.map.personText[2][1] = U"10";
    p.game.heroGold = 100;
    goldBefore = 100;
    // Blocks here until the inn's window is closed; the following steps run in that window's own
    // event loop.
    p.windows.entry([&] { events::visitInn(p.game); });
  });
  steps.push_back([&] {
    focusAtOpen.push_back(focusName());
    linesAtOpen = printed(*p.topForm()).size();
  });
  steps.push_back([] { press(Qt::Key_Return); });
  // One more press with four auto-repeats, since a key kept down from earlier paging must not
  // answer either.
  steps.push_back([] { hold(Qt::Key_Return, 4); });
  steps.push_back([&] {
    linesAfterEnters = printed(*p.topForm()).size();
    haiStillShown = (*p.topForm())["hai"].visible;
  });
  steps.push_back([] { press(Qt::Key_Tab); });  // to はい
  steps.push_back([&] { focusAtOpen.push_back(focusName()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    focusAtOpen.push_back(focusName());
    EXPECT_EQ(dynamic_cast<services::Textw&>(*p.topForm()).answer(), std::optional<bool>(true));
    // Ends the program while the reply still waits for PUSH, so the gold check below covers an
    // accepted but uncompleted stay.
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(focusAtOpen, (std::vector<std::string>{"mado", "hai", "push"}));
  EXPECT_EQ(linesAfterEnters, linesAtOpen);  // the question alone, no reply
  EXPECT_TRUE(haiStillShown);
  EXPECT_EQ(p.game.heroGold, goldBefore);  // the stay was never paid
}

TEST(KeysFocusTest, PagingWithEnterStopsAtTheFullBagsQuestionAndArrowsChooseTheAnswer) {
  Program p;
  std::vector<std::string> seen;
  // Places 1 to 8 are taken and 12, the chest's content, is left out on purpose: if the find got
  // into the bag, the comparison at the end would show it.
  std::array<world::I2, 9> full{0, 5, 6, 7, 8, 9, 10, 11, 13};
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    auto& g = p.game;
    g.chestCount = 7;
    g.chestKind[7] = 2;
    g.chestContent[7] = 12;
    g.chestLock[7] = 0;
    // The chest lies on the hero's own square, so S can examine it without a move first.
    g.map.chestAt[g.heroX][g.heroY] = 7;
    g.itemBag = full;
  });
  steps.push_back([] { press(Qt::Key_S); });       // examine: two pages of the find
  steps.push_back([] { press(Qt::Key_Return); });  // page 2
  steps.push_back([] { press(Qt::Key_Return); });  // closes; the question opens
  steps.push_back([] { press(Qt::Key_Return); });  // answers nothing
  steps.push_back([&] {
    seen.push_back(focusName());
    seen.push_back((*p.topForm())["hai"].visible ? "asking" : "answered");
  });
  steps.push_back([] { press(Qt::Key_Right); });  // はい
  steps.push_back([] { press(Qt::Key_Right); });  // いいえ
  steps.push_back([&] { seen.push_back(focusName()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    // The lines are joined before the search, so the word is found even where the window breaks it
    // over two lines.
    base::Text all;
    for (const auto& line : printed(*p.topForm())) all += line;
    seen.push_back(all.find(U"もったいない") != base::Text::npos ? "refused" : "not refused");
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"mado", "asking", "iie", "refused"}));
  EXPECT_EQ(p.game.itemBag, full);
}

// The order of the entries is part of the check. The opening step notes "message closed" only when
// showMessage returns, so "push", noted by the next step, has to come before it.
TEST(KeysFocusTest, EnterInEachDialogPressesOnlyItsDefaultButton) {
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  // A message: Enter is PUSH.
  steps.push_back([&] {
    p.windows.entry([&] { services::showMessage(p.game, {U"ひとこと"}); });
    seen.push_back("message closed");
  });
  steps.push_back([&] { seen.push_back(focusName()); });
  steps.push_back([] { press(Qt::Key_Return); });
  // The battle's OK notice: Enter is OK.
  steps.push_back([&] {
    // Clickw lives on this step's stack; that works because runModal does not return before the
    // window is closed.
    services::Clickw clickw(p.game);
    p.windows.entry([&] { p.game.windows.runModal(clickw); });
    seen.push_back("notice closed");
  });
  steps.push_back([] { press(Qt::Key_Return); });
  // The quit options have no default button: Enter saves nothing and ends nothing.
  steps.push_back([] { press(Qt::Key_Q); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    seen.push_back(p.topForm() ? p.topForm()->name() : "none");
    p.end();
  });
  // Read before run() starts, as the script has only been built so far and no key has been
  // pressed.
  std::string before = p.install.read("DATA1/SAVE1.DAT");
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"push", "message closed", "notice closed", "endw"}));
  EXPECT_EQ(p.install.read("DATA1/SAVE1.DAT"), before);
}

TEST(CloseRequestTest, DuringAnAdventureTheCloseBoxAsksAndIieGoesBack) {
  Program p;
  std::vector<std::string> seen;
  Steps steps = p.beginAdventure();
  // closeFromFrame marks the event as spontaneous, as if it came from the window system. A plain
  // close() counts as the program's own request and does not ask.
  steps.push_back([&] { closeFromFrame(p.windows.windowOf(*p.game.rpgw)); });
  steps.push_back([&] {
    seen.push_back(p.topForm() ? base::toUtf8(printed(*p.topForm())[0]) : "none");
    closeFromFrame(modalWindow());  // the question itself: no second question
  });
  // Depth 1 means that the second close request opened nothing on top of the question.
  steps.push_back([&] { seen.push_back(std::to_string(p.windows.modalDepth())); });
  steps.push_back([] { press(Qt::Key_Left); });  // いいえ, counting back from the picture
  steps.push_back([&] { seen.push_back(focusName()); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([] { press(Qt::Key_Return); });  // PUSH after the reply
  steps.push_back([&] {
    seen.push_back(std::to_string(p.windows.modalDepth()));
    seen.push_back(p.windows.ending() ? "ending" : "playing");
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"記録しないで終了しますか？", "1", "iie", "0", "playing"}));
}

// Tab goes from the picture to "hai", the first Enter answers and the second presses PUSH on the
// reply.
TEST(CloseRequestTest, HaiEndsTheProgramWithoutSaving) {
  Program p;
  Steps steps = p.beginAdventure();
  steps.push_back([&] { closeFromFrame(p.windows.windowOf(*p.game.rpgw)); });
  steps.push_back([] { press(Qt::Key_Tab); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    // A fallback for a run that is still going after the answer: without it the event loop would
    // have nothing left to stop it.
    if (!p.windows.ending()) p.end();
  });
  std::string before = p.install.read("DATA1/SAVE1.DAT");
  Player player(std::move(steps));
  EXPECT_EQ(p.run(), 0);
  EXPECT_TRUE(p.windows.ending());
  EXPECT_EQ(p.install.read("DATA1/SAVE1.DAT"), before);
}

// The next step is due 30 ms after the request. If the request ends the loop, that step never runs
// and asked stays false; if a question opens instead, the step runs, sets asked and stops the
// program.
TEST(CloseRequestTest, TheTitleScreenAndTheSystemEndAtOnce) {
  struct Case {
    const char* name;
    bool adventure;
    std::function<void(Program&)> request;
  } cases[] = {
      {"close box on the title screen", false,
       [](Program& p) { closeFromFrame(p.windows.windowOf(*p.game.rpgw)); }},
      {"a close from the system", true,
       [](Program& p) { p.windows.windowOf(*p.game.rpgw)->close(); }},
      {"the end of the session", true, [](Program& p) { p.windows.sessionEnds(); }},
  };
  for (const auto& c : cases) {
    // A new Program for each case, because the request ends the one it is given.
    Program p;
    bool asked = false;
    // The title-screen case starts with no steps, so its request comes before any slot or name is
    // chosen.
    Steps steps = c.adventure ? p.beginAdventure() : Steps{};
    steps.push_back([&] { c.request(p); });
    steps.push_back([&] {
      asked = true;  // only reached when the request did not end the program
      p.end();
    });
    Player player(std::move(steps));
    EXPECT_EQ(p.run(), 0) << c.name;
    EXPECT_FALSE(asked) << c.name;
  }
}

TEST(WindowButtonsTest, EachWindowHasOnlyTheButtonsOfItsForm) {
  Program p;
  p.game.rpgw->load();
  struct Case {
    std::unique_ptr<base::Form> form;
    bool close, minimise;
  };
  // Declared after p and before the windows below, so the forms are destroyed before the game they
  // refer to and after the windows that show them.
  std::vector<Case> cases;
  cases.push_back({std::make_unique<services::Textw>(p.game), false, false});
  cases.push_back({std::make_unique<services::Clickw>(p.game), false, false});
  cases.push_back({std::make_unique<shell::Okw>(p.game), false, false});
  cases.push_back({std::make_unique<services::Endw>(p.game), false, false});
  auto entry = [](const std::function<void()>& call) { call(); };
  // The last argument separates the main window from the dialogs: true here gives close and
  // minimise buttons, false below gives a title alone.
  ui::FormWindow main(*p.game.rpgw, entry, true);
  Qt::WindowFlags flags = main.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  for (auto& c : cases) {
    ui::FormWindow window(*c.form, entry, false);
    flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << c.form->name();
    // Checked besides the close button because a system menu can offer a close command of its own.
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint) << c.form->name();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << c.form->name();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.form->name();
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.form->name();
  }
}

}  // namespace
