// The game's codes as the world room names them: the person kinds reach the field through the map
// compiler and the map file, every effect has its wave, and the item numbers with fixed meanings
// are the items the shipped item table names so.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/text.h"
#include "field/movement.h"
#include "field_fixture.h"
#include "maps/map_file.h"
#include "world/effects.h"
#include "world/item_numbers.h"
#include "world/person_kinds.h"

namespace {

namespace fs = std::filesystem;
using field::PersonEvent;
using world::PersonRole;

// A map source with one person of the kind, compiled by the map compiler into MAP30.DAT.
world::MapData compiledWithPerson(testing_support::TempInstall& install, int kind) {
  std::string source =
      "map 30\ntitle \"t\"\nneighbours right 0 left 0 up 0 down 0\nmonsters off\ntile . 0\nrows\n";
  for (int y = 0; y < 12; ++y) source += "  ....................\n";
  source += "person " + std::to_string(kind) + "\n  text1 \"a\"\n  text2 \"b\"\n  route 2,2\n";
  install.writeBytes("maps/030_test.map", source);
  const std::string command = std::string(MIRUKADORA_MAPC) + " " + install.dir().string() +
                              "/maps " + install.dir().string() + "/out 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "kind " << kind << ": " << output;
  return maps::loadMap(install.dir().string() + "/out/", 30);
}

// What bumping into the person starts, before and after the game is cleared.
struct Expected {
  PersonRole role;
  PersonEvent before, after;
};
const Expected expectedEvents[] = {
    {PersonRole::innkeeper, PersonEvent::inn, PersonEvent::talkAfterClear},
    {PersonRole::storeClerk, PersonEvent::store, PersonEvent::talkAfterClear},
    {PersonRole::sign, PersonEvent::talk, PersonEvent::talk},
    {PersonRole::lastMaster, PersonEvent::lastMaster, PersonEvent::talkAfterClear},
    {PersonRole::trader, PersonEvent::trader, PersonEvent::talkAfterClear},
    {PersonRole::talker, PersonEvent::talk, PersonEvent::talkAfterClear},
};

// Each kind the map compiler may write, from the ends of every row and the kinds between the rows,
// stays the same person through the compiler, the map file and the field's dispatch.
TEST(WorldCodesTest, EveryPersonKindReachesTheFieldAsItsRole) {
  field_fixture::FieldGame f;
  world::Game& g = f.game();
  std::vector<bool> roleSeen(std::size(expectedEvents), false);
  for (int kind = 1; kind <= world::highestPersonKind; ++kind) {
    const PersonRole role = world::personRole(kind);
    g.map = compiledWithPerson(f.t.install, kind);
    ASSERT_EQ(g.map.personKind[1], kind);
    for (std::size_t e = 0; e < std::size(expectedEvents); ++e) {
      if (expectedEvents[e].role != role) continue;
      roleSeen[e] = true;
      g.gameCleared = 0;
      EXPECT_EQ(field::personEvent(g, 1), expectedEvents[e].before) << "kind " << kind;
      g.gameCleared = 1;
      EXPECT_EQ(field::personEvent(g, 1), expectedEvents[e].after) << "kind " << kind;
    }
  }
  // Every role but "nobody" is a kind a map source can give.
  for (std::size_t e = 0; e < std::size(expectedEvents); ++e)
    EXPECT_TRUE(roleSeen[e]) << "no kind up to " << world::highestPersonKind << " is role " << e;
  for (const world::PersonRow& row : world::personRows) {
    if (row.role == PersonRole::nobody) continue;
    EXPECT_GE(row.first, 1);
    EXPECT_LE(row.first, world::highestPersonKind) << "the map compiler cannot write the row";
  }
}

// A moment of play with no wave, or a wave the data lacks, would be silent or a missing file.
TEST(WorldCodesTest, EveryEffectHasItsWaveInTheSoundFolder) {
  const fs::path sounds = fs::path(MIRUKADORA_SOURCE_DIR) / "data" / "MCI";
  for (int e = 0; e <= static_cast<int>(world::Effect::wrongAnswer); ++e) {
    const auto number = world::effectNumber(static_cast<world::Effect>(e));
    ASSERT_FALSE(number.empty()) << "effect " << e << " has no row";
    const fs::path wave = sounds / (base::toUtf8(number) + ".wav");
    EXPECT_TRUE(fs::is_regular_file(wave)) << wave;
  }
}

// The keys are keys, the crests crests, and every other number the rules know names an item.
TEST(WorldCodesTest, TheFixedItemNumbersNameTheirItemsInTheShippedTable) {
  field_fixture::FieldGame f;
  const auto& names = f.game().itemNames;
  auto name = [&](int item) { return base::toUtf8(names[static_cast<std::size_t>(item)]); };
  for (const world::ItemRow& row : world::itemRows) {
    // The kept numbers past the named ones run on to the end of the numbers.
    if (row.last >= static_cast<int>(names.size())) continue;
    for (int item = row.first; item <= row.last; ++item) {
      ASSERT_EQ(world::itemClass(item), row.itemClass) << item << ": an earlier row takes it";
      switch (row.itemClass) {
        case world::ItemClass::doorKey:
        case world::ItemClass::chestKey:
          EXPECT_TRUE(name(item).ends_with("鍵")) << item << " " << name(item);
          break;
        case world::ItemClass::crest:
          EXPECT_TRUE(name(item).ends_with("紋章")) << item << " " << name(item);
          break;
        default:
          EXPECT_FALSE(name(item).empty()) << item;
      }
    }
  }
  for (int j = 1; j <= world::crestCount; ++j) EXPECT_EQ(world::crestPlace(world::crestItem(j)), j);
  for (int item : world::bagAfterLastMaster) EXPECT_FALSE(name(item).empty()) << item;
}

}  // namespace
