// The first field of a new adventure as the desktop draws it: the title screen driven as a player
// does (slot 1, a name, ＯＫ, then the confirmation's ＯＫ), then the map box's screen written to
// standard output as a binary PPM. The page's journey compares its own map box with it.
#include <cstdio>
#include <iostream>

#include "support/test_game.h"

int main() {
  testing_support::TestGame t;
  t.startUp();
  auto& title = t.rpgw();
  title.userPickRow("List1", 0);
  title.userType("Text1", U"ゆうき");
  t.windows.thenClick("okw", "Command1");
  title.userClick("ok");
  const base::Control& box = title["mapw"];
  if (!box.visible) {
    std::cerr << "field-pixels: the title screen did not begin the adventure\n";
    return 1;
  }
  const base::Picture& picture = box.picture;
  std::printf("P6\n%d %d\n255\n", picture.width(), picture.height());
  for (base::Rgb p : picture.screen()) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                  static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, stdout);
  }
  return 0;
}
