// The field's commands from their buttons and from their keys: what each reaches, whether the
// field holds its encounters while it runs, and where the focus is afterwards.
#include <gtest/gtest.h>

#include <string>

#include "field/commands.h"
#include "field_fixture.h"
#include "world/rpgw.h"

namespace {

using field_fixture::FieldGame;
using field_fixture::Map;
using world::Command;

// A button's command gives the focus back to button1 (the steps leave it alone); a key's leaves
// it on the control that had it, even where the command itself moves it, as 終了 does.
TEST(FieldCommandsTest, EveryCommandActsFromItsButtonAndItsKey) {
  struct Case {
    Command command;
    int key;
    std::string reaches;  // the modal window it opens, the help call it makes, or "" for a step
    int dx, dy;
    std::string buttonFocus;
  } cases[] = {
      {Command::walkLeft, 37, "", -1, 0, "Command5"},
      {Command::walkRight, 39, "", 1, 0, "Command5"},
      {Command::walkUp, 38, "", 0, -1, "Command5"},
      {Command::walkDown, 40, "", 0, 1, "Command5"},
      {Command::map, 77, "help topic 1002", 0, 0, "button1"},
      {Command::foodBag, 70, "itemw", 0, 0, "button1"},
      {Command::itemBag, 73, "itemw", 0, 0, "button1"},
      {Command::crests, 66, "monw", 0, 0, "button1"},
      {Command::examine, 83, "textw", 0, 0, "button1"},
      {Command::quit, 81, "endw", 0, 0, "button1"},
      {Command::help, 35, "help contents", 0, 0, "button1"},
      {Command::progress, 82, "seisekiw", 0, 0, "button1"},
  };
  for (const auto& c : cases) {
    for (field::From from : {field::From::button, field::From::key}) {
      const std::string what = std::string(world::controlOf(c.command)) +
                               (from == field::From::button ? " from its button" : " from its key");
      FieldGame f;
      f.enter(Map(), 7, 5, 5);
      world::Game& g = f.game();
      auto& windows = f.t.windows;
      windows.log.clear();
      windows.opened.clear();
      g.fieldPaused = 0;
      g.keyReleased = -1;
      f.rpgw().noteFocus("Command5");
      const bool modal = !c.reaches.empty() && !c.reaches.starts_with("help");
      int openWhileShown = -1;
      if (modal) {
        windows.then(c.reaches, [&](base::Form& form) {
          openWhileShown = g.commandOpen;
          form.close();
        });
      }

      if (from == field::From::button) {
        f.rpgw().userClick(world::controlOf(c.command));
      } else {
        f.rpgw().userKey(c.key);
      }

      EXPECT_EQ(g.heroX, 5 + c.dx) << what;
      EXPECT_EQ(g.heroY, 5 + c.dy) << what;
      if (modal) {
        EXPECT_EQ(windows.opened, std::vector<std::string>{c.reaches}) << what;
        EXPECT_EQ(openWhileShown, 1) << what << ": no encounter may start while it is open";
      } else {
        EXPECT_TRUE(windows.opened.empty()) << what;
      }
      if (c.reaches.starts_with("help")) {
        EXPECT_EQ(windows.log, std::vector<std::string>{c.reaches}) << what;
      }
      EXPECT_EQ(g.commandOpen, 0) << what;
      EXPECT_EQ(g.fieldPaused, c.reaches.empty() ? 0 : -1) << what;
      EXPECT_EQ(f.rpgw().focus(), from == field::From::button ? c.buttonFocus : "Command5") << what;
    }
  }
}

}  // namespace
