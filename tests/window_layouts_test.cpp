// A front end draws a window from its layout table and the form model alone: what a window holds
// when it is made must be the table's controls, each of the table's kind, in the table's place and
// look, and the window's own properties the table's. Only contents (captions, rows, figures) are
// the flow's to fill.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "belongings/itemw.h"
#include "belongings/itemw_layout.h"
#include "events/convw.h"
#include "events/convw_layout.h"
#include "events/monw.h"
#include "events/monw_layout.h"
#include "services/clickw.h"
#include "services/clickw_layout.h"
#include "services/endw.h"
#include "services/endw_layout.h"
#include "services/seisekiw.h"
#include "services/seisekiw_layout.h"
#include "services/textw.h"
#include "services/textw_layout.h"
#include "shell/okw.h"
#include "shell/okw_layout.h"
#include "support/test_game.h"
#include "world/rpgw_layout.h"

namespace {

using MakeWindow = std::function<std::unique_ptr<base::Form>(world::Game&)>;

struct LaidOutWindow {
  const char* form;
  void (*layOut)(base::Form&);
  MakeWindow make;
};

template <class W>
MakeWindow made() {
  return [](world::Game& game) { return std::make_unique<W>(game); };
}

// What a control looks like before the flow fills it: all of its look but its contents.
base::ControlLook withoutContents(const base::Control& c) {
  base::ControlLook look = c;
  look.caption.clear();
  look.items.clear();
  look.text.clear();
  look.chart = base::Chart();
  return look;
}

TEST(WindowLayouts, EachWindowIsMadeOfItsTableAlone) {
  const LaidOutWindow windows[] = {
      {"rpgw", world::layOutRpgw, [](world::Game&) { return std::make_unique<world::Rpgw>(); }},
      {"seisekiw", services::layOutSeisekiw,
       [](world::Game&) {
         return std::make_unique<services::Seisekiw>(U"たろう", services::Progress());
       }},
      {"textw", services::layOutTextw, made<services::Textw>()},
      {"clickw", services::layOutClickw, made<services::Clickw>()},
      {"endw", services::layOutEndw, made<services::Endw>()},
      {"itemw", belongings::layOutItemw,
       [](world::Game& game) {
         return std::make_unique<belongings::Itemw>(game, std::vector<base::Text>{U"パン"});
       }},
      {"convw", events::layOutConvw, made<events::Convw>()},
      {"monw", events::layOutMonw, made<events::Monw>()},
      {"okw", shell::layOutOkw, made<shell::Okw>()},
  };
  testing_support::TestGame t;
  for (const auto& w : windows) {
    SCOPED_TRACE(w.form);
    base::Form table(w.form);
    w.layOut(table);
    const auto window = w.make(t.game);
    EXPECT_EQ(window->name(), w.form);
    EXPECT_EQ(window->left, table.left);
    EXPECT_EQ(window->top, table.top);
    EXPECT_EQ(window->width, table.width);
    EXPECT_EQ(window->height, table.height);
    EXPECT_EQ(window->backColor, table.backColor);
    EXPECT_EQ(window->controlBox, table.controlBox);
    EXPECT_EQ(window->minButton, table.minButton);
    EXPECT_EQ(window->keyPreview, table.keyPreview);
    EXPECT_EQ(window->growsToShowControls, table.growsToShowControls);
    ASSERT_EQ(window->controls().size(), table.controls().size());
    for (std::size_t i = 0; i < table.controls().size(); ++i) {
      const base::Control& made = *window->controls()[i];
      const base::Control& listed = *table.controls()[i];
      SCOPED_TRACE(listed.name);
      EXPECT_EQ(made.name, listed.name);
      EXPECT_EQ(made.kind, listed.kind);
      EXPECT_TRUE(withoutContents(made) == withoutContents(listed));
      EXPECT_EQ(made.picture.width(), listed.picture.width());
      EXPECT_EQ(made.picture.height(), listed.picture.height());
    }
  }
}

}  // namespace
