// The arrow pads look as they act: greyed on the title screen, where they take no steps, and
// dark on the field.
#include <gtest/gtest.h>

#include <set>

#include "field_fixture.h"
#include "world/rpgw.h"

namespace {

using base::Rgb;

constexpr Rgb darkArrow = 0x203050;

std::set<Rgb> coloursOf(const base::Picture& pad) {
  return {pad.screen().begin(), pad.screen().end()};
}

TEST(ArrowPadsTest, ThePadsAreGreyedUntilTheAdventureBeginsAndAlikeOtherwise) {
  field_fixture::FieldGame f;
  const char* pads[] = {"button1", "button2", "button3", "button4"};
  std::vector<base::Picture> onTitle;
  for (const char* name : pads) {
    const auto& pad = f.rpgw()[name];
    EXPECT_FALSE(pad.enabled) << name;
    EXPECT_EQ(coloursOf(pad.picture).count(darkArrow), 0u) << name;
    // The greyed triangle still shows the way: the tip's pixel differs from the pad's face.
    EXPECT_NE(pad.picture.screenPixel(16, 16), pad.picture.screenPixel(4, 4)) << name;
    EXPECT_EQ(pad.picture.screen(), pad.picture.kept()) << name;
    onTitle.push_back(pad.picture);
  }

  f.enter(field_fixture::Map(), 7, 5, 5);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& pad = f.rpgw()[pads[i]];
    EXPECT_TRUE(pad.enabled) << pads[i];
    EXPECT_EQ(pad.picture.screenPixel(16, 16), darkArrow) << pads[i];
    EXPECT_GT(pad.picture.revision(), onTitle[i].revision()) << pads[i];  // the window redraws it
    EXPECT_EQ(pad.picture.screen(), pad.picture.kept()) << pads[i];
  }

  // Disabled again, each pad shows exactly its title-screen picture.
  world::enableArrowPads(f.rpgw(), false);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(f.rpgw()[pads[i]].enabled);
    EXPECT_EQ(f.rpgw()[pads[i]].picture.screen(), onTitle[i].screen()) << pads[i];
  }
}

}  // namespace
