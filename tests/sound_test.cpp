// The sound layer over a recording mixer: the session, the slots, effects, minimising and closing.
#include <gtest/gtest.h>

#include "services/quitting.h"
#include "sound/sound.h"
#include "support/test_game.h"

namespace {

using Calls = std::vector<std::string>;
using testing_support::TestGame;

// Each test gets its own game, whose mixer writes every call down as text. The tests compare whole
// lists, so an extra, missing or reordered call fails as surely as a wrong one.
struct SoundTest : ::testing::Test {
  SoundTest() {
    game().appDir = t.install.appDir();
    // The folder name is joined on directly, so appDir has to end with a slash.
    game().soundDir = game().appDir + "MCI/";
  }
  world::Game& game() { return t.game; }
  Calls& calls() { return t.mixer.calls; }
  // The calls made by what runs in f.
  template <typename F>
  Calls callsOf(F f) {
    // Clearing first drops the calls made during set-up, and returning a copy keeps the result
    // unchanged by later calls.
    calls().clear();
    f();
    return calls();
  }
  TestGame t;
};

TEST_F(SoundTest, StartUpOpensTwoChannelsAndLoopsTheOpeningMusic) {
  services::startUpSound(game());
  EXPECT_EQ(calls(), (Calls{"openSession 2", "activate", "openWave open.wav", "openChannel 1",
                            "play 1 wave 101 loops -1"}));
  EXPECT_EQ(game().sound.session, 7);
  // The slot number is the index, so the opening music in slot 1 leaves slot 0 unused. A 0 means
  // no wave is loaded; 101 is the first number the recording mixer gives out.
  EXPECT_EQ(game().sound.waves, (std::vector<world::I4>{0, 101}));
  EXPECT_FALSE(game().sound.off);
  EXPECT_TRUE(t.windows.log.empty());
}

// The two cases fail at different steps: with no session there is nothing to close, while a
// session that cannot be activated must be closed again before the game falls silent.
TEST_F(SoundTest, WithoutADeviceOneMessageThenSilence) {
  struct Case {
    const char* what;
    bool deviceMissing, activateFails;
    Calls atStart;
  } cases[] = {
      {"no session", true, false, {"openSession 2"}},
      {"session without output", false, true, {"openSession 2", "activate", "closeSession"}},
  };
  for (const auto& c : cases) {
    // A new game for each case, because the off flag and the message already shown would carry
    // over.
    TestGame fresh;
    auto& g = fresh.game;
    g.soundDir = fresh.install.appDir() + "MCI/";
    fresh.mixer.deviceMissing = c.deviceMissing;
    fresh.mixer.activateFails = c.activateFails;
    services::startUpSound(g);
    EXPECT_EQ(fresh.mixer.calls, c.atStart) << c.what;
    EXPECT_EQ(fresh.windows.log, Calls{"message box ミルカドラ: サウンドは使用できません"})
        << c.what;
    EXPECT_TRUE(g.sound.off) << c.what;
    EXPECT_EQ(g.sound.session, 0) << c.what;

    // From here no entry point may reach the mixer, including the window's resize, which otherwise
    // stops or restarts the music.
    fresh.mixer.calls.clear();
    sound::playEffect(g.sound, g.soundDir, U"3");
    sound::loadWave(g.sound, g.soundDir + "fbgm.wav", 1);
    sound::playWave(g.sound, 1, -1);
    sound::stopChannel(g.sound, 1);
    g.rpgw->minimised = true;
    g.rpgw->resize();
    sound::closeSound(g.sound);
    EXPECT_TRUE(fresh.mixer.calls.empty()) << c.what;
    EXPECT_FALSE(sound::initSound(g.sound, g.windows)) << c.what;
    EXPECT_EQ(fresh.windows.log.size(), 1u) << c.what;  // the message is shown once
  }
}

// Wave numbers rise by one with each load, which tells a reload from a replay: 16 is wave 101, 6
// is 102, the warning 103 and the second load of 6 is 104. On a change the channel is flushed
// before its wave is freed, so no wave is freed while it plays.
TEST_F(SoundTest, AnEffectLoadsItsFileOnlyWhenTheNumberChanges) {
  sound::initSound(game().sound, game().windows);
  EXPECT_EQ(callsOf([&] { sound::playEffect(game().sound, game().soundDir, U"16"); }),
            (Calls{"openWave 16.wav", "openChannel 2", "play 2 wave 101 loops 0"}));
  EXPECT_EQ(callsOf([&] { sound::playEffect(game().sound, game().soundDir, U"16"); }),
            (Calls{"play 2 wave 101 loops 0"}));
  // Another effect cuts off the one before on the same channel; the music channel is untouched.
  EXPECT_EQ(
      callsOf([&] { sound::playEffect(game().sound, game().soundDir, U"6"); }),
      (Calls{"flush 2", "free 101", "openWave 6.wav", "openChannel 2", "play 2 wave 102 loops 0"}));
  EXPECT_EQ(game().sound.lastEffect, U"6");

  // The battle's warning takes slot 2 and names itself by its path, so effect 6 is loaded again.
  sound::loadWave(game().sound, game().soundDir + "warning.wav", 2);
  sound::playWave(game().sound, 2, -1);
  // If lastEffect still said 6, playEffect would skip loading and play the warning, which now sits
  // in slot 2.
  game().sound.lastEffect = base::fromUtf8(game().soundDir + "warning.wav");
  EXPECT_EQ(
      callsOf([&] { sound::playEffect(game().sound, game().soundDir, U"6"); }),
      (Calls{"flush 2", "free 103", "openWave 6.wav", "openChannel 2", "play 2 wave 104 loops 0"}));
}

TEST_F(SoundTest, SlotsGrowAndAnUnknownSlotPlaysNothing) {
  sound::initSound(game().sound, game().windows);
  EXPECT_TRUE(callsOf([&] { sound::playWave(game().sound, 1, -1); }).empty());
  sound::loadWave(game().sound, game().soundDir + "fbgm.wav", 4);
  // Loading into slot 4 grows the list to five entries and fills the skipped slots with 0.
  EXPECT_EQ(game().sound.waves, (std::vector<world::I4>{0, 0, 0, 0, 101}));
  // Slot 5 lies past the end of the list, while slot 1 above was asked for before anything was
  // loaded; both must be passed over without a call.
  EXPECT_TRUE(callsOf([&] { sound::playWave(game().sound, 5, 0); }).empty());
  // A file that cannot be opened leaves its slot empty.
  t.mixer.lastWave = -1;
  sound::loadWave(game().sound, game().soundDir + "none.wav", 4);
  // The slot held 101 from the load above, so the 0 shows that a failed load does not keep the old
  // number.
  EXPECT_EQ(game().sound.waves[4], 0);
}

// Minimising only flushes the channel and keeps the wave loaded, so restoring plays 101 again
// without opening the file.
TEST_F(SoundTest, MinimisingSilencesTheMusicAndRestoringStartsItAgain) {
  services::startUpSound(game());
  auto& rpgw = t.rpgw();
  rpgw.minimised = true;
  EXPECT_EQ(callsOf([&] { rpgw.resize(); }), (Calls{"flush 1"}));
  rpgw.minimised = false;
  EXPECT_EQ(callsOf([&] { rpgw.resize(); }), (Calls{"play 1 wave 101 loops -1"}));
  EXPECT_EQ(rpgw.width, 9660);
  EXPECT_EQ(rpgw.height, 7275);
}

// Each channel is stopped before its wave is freed, and the session closes last, once nothing uses
// it.
TEST_F(SoundTest, CloseStopsAndFreesEveryWaveOnceAndEndsTheSession) {
  services::startUpSound(game());
  sound::playEffect(game().sound, game().soundDir, U"18");
  EXPECT_EQ(callsOf([&] { sound::closeSound(game().sound); }),
            (Calls{"flush 1", "free 101", "flush 2", "free 102", "closeSession"}));
  EXPECT_EQ(game().sound.session, 0);
  // With the session back at 0, a second close and late play or stop requests do nothing, so no
  // wave is freed twice.
  EXPECT_TRUE(callsOf([&] {
                sound::closeSound(game().sound);
                sound::playWave(game().sound, 1, -1);
                sound::stopChannel(game().sound, 2);
              }).empty());
}

// Checks both sides of each border: 99 still has the first region's music, 100 has an empty name
// and 101 starts the next region.
TEST(MusicRegionTest, EachRegionHasItsFileAndTheBordersNone) {
  struct Case {
    double map;
    const char* file;
  } cases[] = {{1, "fbgm.wav"},   {99, "fbgm.wav"}, {100, ""},         {101, "vbgm.wav"},
               {199, "vbgm.wav"}, {200, ""},        {201, "hbgm.wav"}, {299, "hbgm.wav"},
               {300, ""},         {301, "dbgm.wav"}};
  for (const auto& c : cases) EXPECT_EQ(sound::musicFile(c.map), c.file) << c.map;
}

}  // namespace
