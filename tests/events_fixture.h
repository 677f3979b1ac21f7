// A hero on a fixture map for the field events, and a reader that notes every message shown.
#pragma once

#include <string>
#include <vector>

#include "field_fixture.h"
#include "services/textw.h"

namespace events_fixture {

using base::Text;

// One opening of the message window: its caption and the pages it was given.
struct Shown {
  Text caption;
  std::vector<Text> pages;
  bool operator==(const Shown&) const = default;
};

struct EventGame {
  EventGame() { f.t.startUp(); }
  world::Game& game() { return f.game(); }
  world::Rpgw& rpgw() { return f.rpgw(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }

  // The hero named たろう at (x, y) of a fixture map numbered 7.
  void enter(const field_fixture::Map& map, int x = 5, int y = 5) {
    f.enter(map, 7, x, y);
    game().heroName = U"たろう";
  }
  // Places a person of the given kind and texts right of the hero's start (6, 5).
  void enterBeside(const std::string& kind, const std::string& text1, const std::string& text2) {
    field_fixture::Map m;
    m.people = {{kind, text1, text2, {{6, 5}}}};
    enter(m);
  }

  // The next message window: noted, and read to its end with PUSH.
  void thenRead() {
    windows().then("textw", [this](base::Form& w) {
      note(w);
      while (w.isOpen()) w.userClick("push");
    });
  }
  // The next message window is a question: noted, answered, and closed with PUSH.
  void thenAnswer(bool yes) {
    windows().then("textw", [this, yes](base::Form& w) {
      note(w);
      const auto& message = dynamic_cast<services::Textw&>(w).message();
      shown.back().pages.push_back(yes ? message.yesReply : message.noReply);
      w.userClick(yes ? "hai" : "iie");
      while (w.isOpen()) w.userClick("push");
    });
  }
  void note(base::Form& w) {
    shown.push_back(Shown{w.caption, dynamic_cast<services::Textw&>(w).message().pages});
  }
  // Steps right into the person at (6, 5).
  void bump() { rpgw().userClick("button2"); }

  field_fixture::FieldGame f;
  std::vector<Shown> shown;
};

}  // namespace events_fixture
