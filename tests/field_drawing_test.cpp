// Field drawing: tiles copied, characters laid over through their masks, the kept image holding
// bare ground, the people kept off the hero's square, the animations and the hero's slide.
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "field_fixture.h"
#include "maps/drawing.h"
#include "maps/people.h"
#include "world/rpgw.h"

namespace {

using base::Rgb;
using field_fixture::FieldGame;
using field_fixture::Map;

struct DrawingTest : ::testing::Test {
  world::Game& g() { return f.game(); }
  base::Picture& box() { return f.rpgw()["mapw"].picture; }
  const base::Picture& sheet(const char* name) { return f.rpgw()[name].picture; }

  // The 32 x 32 pixels of square (x, y) on the screen or in the kept image.
  std::vector<Rgb> square(int x, int y, bool screen) {
    std::vector<Rgb> out;
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 32; ++px) {
        int ax = 32 * (x - 1) + px, ay = 32 * (y - 1) + py;
        out.push_back(screen ? box().screenPixel(ax, ay) : box().keptPixel(ax, ay));
      }
    return out;
  }
  // The tile of a code, and character k laid over it: ground AND mask, then XOR picture.
  std::vector<Rgb> tile(int code, int k = -1) {
    std::vector<Rgb> out;
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 32; ++px) {
        Rgb p = sheet("Picture1")
                    .keptPixel(32 * g().tileSheetX[code] + px, 32 * g().tileSheetY[code] + py);
        if (k >= 0) {
          int cx = 32 * g().spriteSheetX[k] + px, cy = 32 * g().spriteSheetY[k] + py;
          p = (p & sheet("Picture3").keptPixel(cx, cy)) ^ sheet("Picture2").keptPixel(cx, cy);
        }
        out.push_back(p);
      }
    return out;
  }
  FieldGame f;
};

TEST_F(DrawingTest, TheScreenShowsHeroAndPeopleAndTheKeptImageTheBareGround) {
  Map m;
  m.tile(3, 3, "84").tile(8, 2, "36");
  m.people = {{"4", "", "", {{8, 2}}}};
  g().heroFacing = 2;
  f.enter(m, 7, 5, 5);
  // The hero's phase was 1 when drawn: facing right, picture 5.
  EXPECT_EQ(square(5, 5, true), tile(0, 5));
  EXPECT_EQ(square(8, 2, true), tile(36, 12 + 2 * 4 + 1));
  EXPECT_EQ(square(3, 3, true), tile(84));
  for (auto [x, y] : {std::pair{5, 5}, {8, 2}, {3, 3}, {20, 12}}) {
    EXPECT_EQ(square(x, y, false), tile(g().map.tileCode[x][y].cell)) << x << "," << y;
  }
  EXPECT_TRUE(box().keep());
  EXPECT_EQ(g().heroPhase, 2);
}

TEST_F(DrawingTest, APersonOnTheHerosSquareIsDrawnAtItsNextPointAfterTheEighthComesTheFirst) {
  Map m;
  m.people = {{"3", "", "", {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}}};
  f.enter(m, 7, 9, 2);  // the hero stands on route point 8
  g().personPoint[1] = 8;
  maps::drawPeople(g());
  EXPECT_EQ(g().personPoint[1], 1);
  EXPECT_EQ(square(2, 2, true), tile(0, 12 + 2 * 3 + 1));
  EXPECT_EQ(g().personAt[2][2], 1);  // the map's mark is not moved by drawing

  g().personPoint[1] = 3;
  g().heroAt[9][2] = 0;
  g().heroAt[4][2] = 1;
  maps::drawPeople(g());
  EXPECT_EQ(g().personPoint[1], 4);
}

TEST_F(DrawingTest, WithoutPeopleTheHeroStandsStill) {
  f.enter(Map(), 7, 5, 5);
  ASSERT_EQ(g().fieldAnimation, -1);
  auto before = square(5, 5, true);
  world::I2 phase = g().heroPhase;
  maps::animateHero(g());
  maps::animatePeople(g());
  EXPECT_EQ(square(5, 5, true), before);
  EXPECT_EQ(g().heroPhase, phase);
}

TEST_F(DrawingTest, TheHeroAndThePeopleAlternateTheirPicturesInPlace) {
  Map m;
  m.people = {{"5", "", "", {{8, 8}}}, {"6", "", "", {{9, 9}}}};
  g().heroFacing = 0;
  f.enter(m, 5, 5, 5);
  ASSERT_EQ(g().heroPhase, 2);
  maps::animateHero(g());
  maps::animatePeople(g());
  EXPECT_EQ(square(5, 5, true), tile(0, 2));
  EXPECT_EQ(g().heroPhase, 1);
  EXPECT_EQ(square(8, 8, true), tile(0, 12 + 2 * 5 + 2));
  EXPECT_EQ(square(9, 9, true), tile(0, 12 + 2 * 6 + 1));  // a sign keeps its picture

  g().heroPhase = 0;
  auto before = square(5, 5, true);
  maps::animateHero(g());
  EXPECT_EQ(square(5, 5, true), before);
  EXPECT_EQ(g().heroPhase, 0);
}

TEST_F(DrawingTest, TheSlideShowsFourFramesEachWithItsPause) {
  f.enter(Map(), 7, 5, 5);
  f.t.windows.log.clear();
  f.t.windows.paused = {};
  g().prevX = 5, g().prevY = 5;
  g().heroX = 6, g().heroFacing = 2;
  maps::stepSlide(g());
  EXPECT_EQ(f.t.windows.log, std::vector<std::string>(4, "present rpgw"));
  auto pause = maps::subStepPause(g());
  EXPECT_EQ(f.t.windows.paused, 4 * pause);
  EXPECT_EQ(square(6, 5, true), tile(0, 5));  // the first picture of facing right
  EXPECT_EQ(square(5, 5, true), tile(0));     // the old square repainted
  EXPECT_EQ(square(6, 5, false), tile(0));
  EXPECT_EQ(g().heroPhase, 2);

  // A facing outside 0..3 leaves no picture: the frames stay on the old square, repainted last.
  g().prevX = 6, g().heroX = 7, g().heroFacing = 7;
  maps::stepSlide(g());
  EXPECT_EQ(square(6, 5, true), tile(0));
  EXPECT_EQ(square(7, 5, true), tile(0));
}

TEST_F(DrawingTest, AWalkingPersonLeavesNothingBehindOnTheSquareItLeaves) {
  Map m;
  m.tile(4, 4, "36").tile(5, 4, "2");
  m.people = {{"3", "", "", {{4, 4}, {5, 4}}}};
  f.enter(m, 7, 15, 10);
  g().fieldPaused = 0;
  g().personTurn = 0;
  const int k = maps::personPicture(g(), 1, g().peoplePhase);
  // Squares (4, 4) and (5, 4) as one strip: both grounds, with the person shifted right by dx.
  auto strip = [&](int dx) {
    std::vector<Rgb> out;
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 64; ++px) {
        int code = px < 32 ? 36 : 2;
        Rgb p = sheet("Picture1")
                    .keptPixel(32 * g().tileSheetX[code] + px % 32, 32 * g().tileSheetY[code] + py);
        if (px >= dx && px < dx + 32) {
          int cx = 32 * g().spriteSheetX[k] + px - dx, cy = 32 * g().spriteSheetY[k] + py;
          p = (p & sheet("Picture3").keptPixel(cx, cy)) ^ sheet("Picture2").keptPixel(cx, cy);
        }
        out.push_back(p);
      }
    return out;
  };
  auto shown = [&] {
    std::vector<Rgb> out;
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 64; ++px) out.push_back(box().screenPixel(96 + px, 96 + py));
    return out;
  };
  ASSERT_EQ(shown(), strip(0));
  std::vector<std::vector<Rgb>> frames;
  f.t.windows.onPresent = [&](base::Form&) { frames.push_back(shown()); };
  maps::stepPerson(g());
  f.t.windows.onPresent = nullptr;
  ASSERT_EQ(frames.size(), 4u);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(frames[i - 1] == strip(8 * i)) << "frame " << i;
  EXPECT_EQ(shown(), strip(32));
  EXPECT_EQ(g().personAt[5][4], 1);
}

TEST_F(DrawingTest, TheSubStepPauseIsTheSameOnSlowAndFastMachines) {
  for (int loops : {1000, 1000000, 200000000}) {
    g().loopsPerSecond = loops;
    auto pause = maps::subStepPause(g());
    EXPECT_GE(pause.count(), 30000) << loops;
    EXPECT_LE(pause.count(), 60000) << loops;
  }
  g().loopsPerSecond = 0;
  EXPECT_EQ(maps::subStepPause(g()).count(), 0);
}

// Tiles and people are drawn from cells picked by the numbers the map gives; a number that picks
// no cell stops the map before anything is drawn.
TEST_F(DrawingTest, NumbersWithoutACellStopTheMapBeforeItIsDrawn) {
  struct Case {
    std::string tile, kind, message;
  } cases[] = {
      {"121", "3",
       "MAP1/MAP7.DAT line 8: expected a tile code from 0 to 120 as tile code 4, found \"121\""},
      {"0", "3000000000",
       "MAP1/MAP7.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry 1, found \"3000000000\""},
      {"0", "-2147483648",
       "MAP1/MAP7.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry 1, found \"-2147483648\""},
  };
  for (const auto& c : cases) {
    Map m;
    m.tile(4, 4, c.tile);
    m.people = {{c.kind, "", "", {{8, 8}, {9, 8}}}};
    try {
      f.enter(m, 7, 5, 5);
      maps::animatePeople(f.game());
      ADD_FAILURE() << "drawn: " << c.message;
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(FieldSheetsTest, AMissingSheetStopsTheStartUp) {
  testing_support::TestGame t;
  t.install.remove("GRA1/masks.ppm");
  try {
    t.startUp();
    ADD_FAILURE() << "started";
  } catch (const base::DataError& e) {
    EXPECT_EQ(std::string(e.what()), "GRA1/masks.ppm: the picture is missing");
  }
}

}  // namespace
