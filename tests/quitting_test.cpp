// The ways out: the quit options, the question after the game is cleared, close requests from
// every window, and ending from inside nested windows.
#include <gtest/gtest.h>

#include "services/clickw.h"
#include "services/endw.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "services/textw.h"
#include "shell/okw.h"
#include "shell/title_screen.h"
#include "sound/sound.h"
#include "support/test_game.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::TestGame;

// An adventure under way in slot 3, with the field live and the music playing.
struct QuitTest : ::testing::Test {
  // Slot 0 is read as a full, valid state, and the fields the tests look at are then set over it.
  // The slot names are reset to 未登録 so that a name appearing later must come from a save.
  QuitTest() {
    auto& g = game();
    g.appDir = t.install.appDir();
    g.dataDir = g.appDir + "DATA1/";
    g.soundDir = g.appDir + "MCI/";
    services::readSlot(g, 0);
    for (int k = 1; k <= 8; ++k) g.slotNames[k] = U"未登録";
    g.heroName = U"たろう ";
    g.selectedSlot = 3;
    g.heroGold = 250;
    // Differs from the 250 in hand, so a test can tell whether the quit path brought goldAtSave up
    // to date.
    g.goldAtSave = 40;
    services::startUpSound(g);
    auto& rpgw = t.rpgw();
    // These six buttons being visible is what makes this an adventure; the title screen test hides
    // the same six, and a close request then ends without a question.
    for (const char* c : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
      rpgw[c].visible = true;
    rpgw["button1"].enabled = true;
    rpgw.setFocus("Command6");
    // Drops the calls made by starting the sound, so later checks see just what the quit path did.
    t.mixer.calls.clear();
  }
  world::Game& game() { return t.game; }
  // The raw text of the slot's file; comparing it before and after shows whether quitting wrote
  // it.
  std::string slotFile() { return t.install.read("DATA1/SAVE3.DAT"); }
  // Picks an option on endw and presses OK.
  void choose(const std::string& option) {
    // This only queues the script, so it has to run before the command that opens the window. The
    // option is captured by value because the script runs after choose has returned.
    t.windows.then("endw", [option](base::Form& endw) {
      endw.userClick(option);
      endw.userClick("Command1");
    });
  }
  bool soundClosed() const {
    // closeSession must be the last call, so a sound started after closing would fail too. The
    // emptiness test comes first because back() on an empty vector is undefined.
    return !t.mixer.calls.empty() && t.mixer.calls.back() == "closeSession";
  }
  TestGame t;
};

TEST_F(QuitTest, TheQuitButtonOpensTheOptionsCentredWithSaveAndQuitSelected) {
  t.windows.then("endw", [&](base::Form& endw) {
    EXPECT_EQ(endw.caption, U"終了");
    // Centred on the main window: (9660 - 2070) / 2 = 3795, and (7275 - 2400) / 2 = 2437 after
    // integer division.
    EXPECT_EQ(endw.left, (9660 - 2070) / 2);
    EXPECT_EQ(endw.top, (7275 - 2400) / 2);
    EXPECT_EQ(endw.height, 2400);
    EXPECT_TRUE(endw["Option1"].value);
    EXPECT_FALSE(endw["Option2"].value);
    // Checked from inside the script, while the window is open; after the click returns,
    // commandOpen must be back at 0.
    EXPECT_EQ(game().commandOpen, 1);
    EXPECT_EQ(game().fieldPaused, -1);
    endw.userClick("Option3");
    // The options exclude one another: picking the third clears the first, which was selected at
    // opening.
    EXPECT_FALSE(endw["Option1"].value);
    endw.userClick("Command2");
  });
  std::string before = slotFile();
  // Goes through the button itself, so its link to the quit command is covered; the tests below
  // call the command directly. Option3 was picked, yet Command2 leaves without quitting.
  t.rpgw().userClick("Command6");
  EXPECT_EQ(t.windows.opened, Log{"endw"});
  EXPECT_EQ(slotFile(), before);
  EXPECT_FALSE(t.windows.ended);
  EXPECT_EQ(game().commandOpen, 0);
  EXPECT_EQ(t.rpgw().focus(), "button1");
}

TEST_F(QuitTest, SaveAndQuitWritesTheSlotAndEndsWithTheSoundClosed) {
  choose("Option1");
  // Ending the program is an exception that unwinds to the caller, so the checks after it can
  // still look at the game's state.
  EXPECT_THROW(services::quitCommand(game()), base::ProgramEnd);
  // Saving on the way out leaves goldAtSave at 40, unlike the save that lets play go on, which
  // moves it to 250.
  EXPECT_EQ(game().goldAtSave, 40);
  EXPECT_EQ(services::readSlotLabel(game(), 3), U"たろう ");
  // The gold in memory was 250 all along; reading the slot again makes the next check speak for
  // the file.
  services::readSlot(game(), 3);
  EXPECT_EQ(game().heroGold, 250);
  EXPECT_TRUE(soundClosed());
  EXPECT_EQ(t.windows.log, (Log{"help quit", "end"}));
}

TEST_F(QuitTest, OnlySaveWritesTheSlotAndPlayGoesOn) {
  choose("Option2");
  // Must return normally: a ProgramEnd thrown here would leave the test body and fail it.
  services::quitCommand(game());
  EXPECT_FALSE(t.windows.ended);
  EXPECT_EQ(game().goldAtSave, 250);
  EXPECT_EQ(game().slotNames[3], U"たろう ");
  services::readSlot(game(), 3);
  EXPECT_EQ(game().heroGold, 250);
  EXPECT_TRUE(t.mixer.calls.empty());  // the music plays on
  EXPECT_EQ(game().commandOpen, 0);
}

TEST_F(QuitTest, QuitWithoutSavingLeavesTheSlotAsItWas) {
  std::string before = slotFile();
  choose("Option3");
  EXPECT_THROW(services::quitCommand(game()), base::ProgramEnd);
  EXPECT_EQ(slotFile(), before);
  EXPECT_TRUE(soundClosed());
  EXPECT_EQ(t.windows.log, (Log{"help quit", "end"}));
}

TEST_F(QuitTest, AfterTheGameIsClearedOnlyAQuestionAndNoSaving) {
  game().gameCleared = 1;
  std::string before = slotFile();
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_EQ(textw["mado"].picture.printedLines().front(), U"お疲れさまでしたこれでゲーム");
    textw.userClick("iie");
    // The reply to いいえ is printed in the same window, from index 4 on, and a further push is
    // needed to close it.
    EXPECT_EQ(textw["mado"].picture.printedLines()[4], U"それではもうしばらくお楽しみ");
    textw.userClick("push");
  });
  services::quitCommand(game());
  EXPECT_FALSE(t.windows.ended);
  EXPECT_EQ(t.rpgw().focus(), "button1");

  // Both clicks are for one window. The list of opened windows is not cleared between the two
  // passes, so its two entries below are one question for each pass.
  t.windows.thenClick("textw", "hai");
  t.windows.thenClick("textw", "push");
  EXPECT_THROW(services::quitCommand(game()), base::ProgramEnd);
  EXPECT_EQ(t.windows.opened, (Log{"textw", "textw"}));  // never the quit options
  EXPECT_EQ(slotFile(), before);
  EXPECT_TRUE(soundClosed());
  EXPECT_EQ(t.windows.log, (Log{"help quit", "end"}));
}

// Answers the close question of the message window: はい or いいえ, then PUSH.
void answerCloseQuestion(testing_support::ScriptedWindows& windows, const char* answer) {
  // Queues the answer for the next textw to open. Checking the first printed line makes sure that
  // it is the close question and not some other message that gets the click.
  windows.then("textw", [answer](base::Form& textw) {
    EXPECT_EQ(textw["mado"].picture.printedLines().front(), U"記録しないで終了しますか？");
    textw.userClick(answer);
    textw.userClick("push");
  });
}

// Each of the five windows gets each of the five rows. A request made by code neither asks nor
// ends, since the program closes its own windows that way; a request that ends must throw out of
// queryUnload, the others must return.
TEST_F(QuitTest, CloseRequestsOfEveryWindowByReason) {
  // During an adventure the player's request asks first; the system's requests end at once.
  struct Case {
    int reason;
    const char* answer;  // nullptr: no question
    bool ends;
  } cases[] = {{base::closeByUser, "iie", false},
               {base::closeByUser, "hai", true},
               {base::closeByCode, nullptr, false},
               {base::closeBySession, nullptr, true},
               {base::closeByTaskManager, nullptr, true}};
  services::Textw textw(game());
  services::Clickw clickw(game());
  services::Endw endw(game());
  shell::Okw okw(game());
  base::Form* forms[] = {&t.rpgw(), &textw, &clickw, &endw, &okw};
  for (base::Form* form : forms) {
    for (const auto& c : cases) {
      // The script object collects over the whole test, so both records are cleared before each
      // request; otherwise a row would see the outcome of the one before it.
      t.windows.ended = false;
      t.windows.opened.clear();
      if (c.answer) answerCloseQuestion(t.windows, c.answer);
      if (c.ends) {
        EXPECT_THROW(form->queryUnload(c.reason), base::ProgramEnd)
            << form->name() << " " << c.reason;
      } else {
        form->queryUnload(c.reason);
      }
      EXPECT_EQ(t.windows.ended, c.ends) << form->name() << " " << c.reason;
      EXPECT_EQ(t.windows.opened, c.answer ? Log{"textw"} : Log{}) << form->name() << c.reason;
    }
  }
}

TEST_F(QuitTest, OnTheTitleScreenACloseRequestEndsAtOnce) {
  for (const char* c : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
    t.rpgw()[c].visible = false;
  shell::Okw okw(game());
  // The casts give both entries the one type that a braced list in a range-for needs.
  for (base::Form* form : {static_cast<base::Form*>(&t.rpgw()), static_cast<base::Form*>(&okw)}) {
    t.windows.ended = false;
    EXPECT_THROW(form->queryUnload(base::closeByUser), base::ProgramEnd) << form->name();
  }
  EXPECT_TRUE(t.windows.opened.empty());
}

TEST_F(QuitTest, TheMainWindowsCloseBoxAsksAndHaiClosesTheSoundAndSavesNothing) {
  std::string before = slotFile();
  answerCloseQuestion(t.windows, "hai");
  EXPECT_THROW(t.rpgw().queryUnload(base::closeByUser), base::ProgramEnd);
  EXPECT_TRUE(soundClosed());
  EXPECT_EQ(slotFile(), before);
  EXPECT_EQ(t.windows.log, (Log{"help quit", "end"}));
}

TEST_F(QuitTest, IieToTheCloseQuestionGoesBackToTheMessageThatWasOpen) {
  // A villager's question is open when the player clicks the close box of its window.
  t.windows.then("textw", [&](base::Form& villager) {
    // Queued from inside the villager's script, so that the close question, which is a textw as
    // well, takes it when it opens on top.
    answerCloseQuestion(t.windows, "iie");
    villager.queryUnload(base::closeByUser);
    // The question has already closed and the villager's window is again alone on the stack.
    EXPECT_EQ(t.windows.modalStack.size(), 1u);
    const auto& textw = dynamic_cast<services::Textw&>(villager);
    // The close question must not leave its own pages, reply or answer in the message under it, or
    // the villager would take the player's いいえ for a refusal.
    EXPECT_EQ(textw.message().pages, (std::vector<base::Text>{U"なにか買うかい？", U"二ページ目"}));
    EXPECT_EQ(textw.message().noReply, U"またどうぞ");
    EXPECT_FALSE(textw.answer().has_value()) << "the close question's いいえ is not the villager's";
    villager.userClick("iie");
    villager.userClick("push");
    // The villager's talk goes on as if never interrupted: the refusal is printed at index 2, the
    // push brings the second page at index 4, and the last push closes the window.
    EXPECT_EQ(villager["mado"].picture.printedLines()[2], U"またどうぞ");
    EXPECT_EQ(villager["mado"].picture.printedLines()[4], U"二ページ目");
    villager.userClick("push");
  });
  bool yes = services::askYesNo(game(), std::vector<base::Text>{U"なにか買うかい？", U"二ページ目"},
                                U"まいど！", U"またどうぞ");
  EXPECT_FALSE(t.windows.ended);
  EXPECT_FALSE(yes);
}

TEST_F(QuitTest, ACloseRequestToTheCloseQuestionItselfDoesNotAskAgain) {
  t.windows.then("textw", [&](base::Form& question) {
    // Returns without a second question and without ending, so the first one still waits for its
    // answer.
    question.queryUnload(base::closeByUser);
    EXPECT_EQ(t.windows.opened, Log{"textw"});
    question.userClick("hai");
    question.userClick("push");
  });
  EXPECT_THROW(t.rpgw().queryUnload(base::closeByUser), base::ProgramEnd);
  EXPECT_EQ(t.windows.opened, Log{"textw"});
}

TEST_F(QuitTest, ACloseRequestInsideTwoNestedWindowsEndsAtOnceAfterHai) {
  bool afterInner = false;
  // The quit window's script opens a message, which makes two nested windows, and the close
  // question then opens over both. After はい the exception has to cross all of them, so neither the
  // line setting afterInner nor the ADD_FAILURE may be reached.
  t.windows.then("endw", [&](base::Form&) {
    services::showMessage(game(), {U"ちょっとまって"});
    afterInner = true;
  });
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_EQ(t.windows.modalStack.size(), 2u);
    answerCloseQuestion(t.windows, "hai");
    textw.queryUnload(base::closeByUser);
    ADD_FAILURE() << "the close request returned";
  });
  std::string before = slotFile();
  EXPECT_THROW(services::quitCommand(game()), base::ProgramEnd);
  EXPECT_FALSE(afterInner);
  EXPECT_EQ(game().commandOpen, 1);  // nothing of the quit command ran after the end
  // Each window takes itself off the stack while the exception passes, and the log below holds a
  // single "end" although several windows were left.
  EXPECT_TRUE(t.windows.modalStack.empty());
  EXPECT_TRUE(soundClosed());
  EXPECT_EQ(t.windows.log, (Log{"help quit", "end"}));
  EXPECT_EQ(slotFile(), before);
}

TEST_F(QuitTest, HelpOpensTheContentsAndGivesTheFocusBackToTheField) {
  // Help is not a way out, but it hands the field back as a cancelled quit does: paused at -1,
  // with the focus on button1.
  t.rpgw().userClick("Command7");
  EXPECT_EQ(t.windows.log, Log{"help contents"});
  EXPECT_EQ(game().fieldPaused, -1);
  EXPECT_EQ(t.rpgw().focus(), "button1");
}

}  // namespace
