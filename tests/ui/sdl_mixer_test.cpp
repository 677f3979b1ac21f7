// The real SDL2_mixer back end on SDL's dummy audio driver: a session, waves on two channels,
// replacing, stopping and closing; and the clean failure when there is no sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "sound/mixer_sdl.h"

namespace {

namespace fs = std::filesystem;

void put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Half a second of a quiet 440 Hz tone, 22050 Hz mono 16-bit.
fs::path writeTone(const fs::path& path) {
  const std::uint32_t rate = 22050, samples = rate / 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    double v = 8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return path;
}

// The sound driver SDL is asked for while this lives; the one before comes back after.
class SoundDriver {
 public:
  SoundDriver(const char* driver, bool replace) {
    if (const char* before = std::getenv("SDL_AUDIODRIVER")) before_ = before;
    setenv("SDL_AUDIODRIVER", driver, replace ? 1 : 0);
  }
  ~SoundDriver() {
    if (before_) {
      setenv("SDL_AUDIODRIVER", before_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  SoundDriver(const SoundDriver&) = delete;
  SoundDriver& operator=(const SoundDriver&) = delete;

 private:
  std::optional<std::string> before_;
};

struct SdlMixerTest : ::testing::Test {
  SdlMixerTest() {
    dir = fs::temp_directory_path() / ("mirukadora_sdl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    tone = writeTone(dir / "tone.wav");
    fs::path shipped = fs::path(MIRUKADORA_SOURCE_DIR) / "data" / "MCI" / "open.wav";
    music = fs::exists(shipped) ? shipped : tone;
  }
  ~SdlMixerTest() override { fs::remove_all(dir); }
  SoundDriver driver{"dummy", false};
  fs::path dir, tone, music;
};

TEST_F(SdlMixerTest, TwoChannelsPlayReplaceStopAndClose) {
  sound::SdlMixer mixer;
  std::int32_t session = mixer.openSession(2);
  ASSERT_NE(session, 0);
  EXPECT_TRUE(mixer.activate(session));
  EXPECT_EQ(mixer.openSession(2), 0) << "one session at a time";

  std::int32_t song = mixer.openWave(session, music.string());
  std::int32_t effect = mixer.openWave(session, tone.string());
  ASSERT_NE(song, 0) << music;
  ASSERT_NE(effect, 0);
  EXPECT_NE(song, effect);
  EXPECT_EQ(mixer.openWave(session, (dir / "missing.wav").string()), 0);
  mixer.openChannel(session, 1);
  mixer.openChannel(session, 2);

  mixer.play(session, 1, song, -1);
  mixer.play(session, 2, effect, 0);
  EXPECT_TRUE(mixer.playing(1));
  EXPECT_TRUE(mixer.playing(2));
  mixer.play(session, 2, effect, 0);  // again from the start, on the same channel
  EXPECT_TRUE(mixer.playing(2));

  mixer.flushChannel(session, 1);
  EXPECT_FALSE(mixer.playing(1));
  EXPECT_TRUE(mixer.playing(2)) << "stopping the music leaves the effect";
  mixer.play(session, 1, 0, -1);  // an empty slot is silent
  EXPECT_FALSE(mixer.playing(1));

  mixer.freeWave(session, effect);
  EXPECT_FALSE(mixer.playing(2)) << "a freed wave no longer plays";
  mixer.play(session, 1, song, -1);
  mixer.closeSession(session);
  EXPECT_FALSE(mixer.playing(1));
  EXPECT_EQ(mixer.openWave(session, tone.string()), 0) << "the session is gone";

  // A new session can be opened after the old one was closed.
  std::int32_t again = mixer.openSession(2);
  EXPECT_NE(again, 0);
  mixer.closeSession(again);
}

// The music plays from its file as it sounds; everything the game asks of a channel holds for it
// as for a wave loaded whole.
TEST_F(SdlMixerTest, LongMusicStreamsAndKeepsTheChannelsCalls) {
  if (music == tone) GTEST_SKIP() << "no shipped music";
  sound::SdlMixer mixer;
  std::int32_t session = mixer.openSession(2);
  ASSERT_NE(session, 0);
  std::int32_t song = mixer.openWave(session, music.string());
  std::int32_t other = mixer.openWave(session, music.string());
  std::int32_t effect = mixer.openWave(session, tone.string());
  ASSERT_NE(song, 0);
  ASSERT_NE(other, 0);

  mixer.play(session, 1, song, -1);
  EXPECT_TRUE(mixer.streaming(1));
  EXPECT_TRUE(mixer.playing(1));
  mixer.play(session, 2, effect, 0);
  EXPECT_FALSE(mixer.streaming(2)) << "a short effect is loaded whole";
  mixer.flushChannel(session, 2);
  EXPECT_TRUE(mixer.playing(1)) << "stopping the effect leaves the music";

  // The one stream is taken: a second long wave on the other channel is loaded and plays too.
  mixer.play(session, 2, other, 0);
  EXPECT_FALSE(mixer.streaming(2));
  EXPECT_TRUE(mixer.playing(1));
  EXPECT_TRUE(mixer.playing(2));
  mixer.flushChannel(session, 2);

  // A wave loaded whole on the stream's channel replaces the music, as on any channel.
  mixer.play(session, 1, effect, 0);
  EXPECT_FALSE(mixer.streaming(1));
  EXPECT_TRUE(mixer.playing(1));
  mixer.play(session, 1, song, -1);
  EXPECT_TRUE(mixer.streaming(1));
  EXPECT_FALSE(mixer.playing(2));

  mixer.flushChannel(session, 1);
  EXPECT_FALSE(mixer.playing(1));
  mixer.play(session, 1, other, -1);  // the new map's music
  EXPECT_TRUE(mixer.playing(1));
  mixer.freeWave(session, song);
  EXPECT_TRUE(mixer.playing(1)) << "freeing another wave leaves the music playing";
  mixer.freeWave(session, other);
  EXPECT_FALSE(mixer.playing(1)) << "a freed music no longer plays";
  EXPECT_FALSE(mixer.streaming(1));

  std::int32_t again = mixer.openWave(session, music.string());
  mixer.play(session, 1, again, -1);
  mixer.closeSession(session);
  EXPECT_FALSE(mixer.playing(1));
}

// A file that only looks long (a broken music file) is refused as a wave loaded whole would be.
TEST_F(SdlMixerTest, ABrokenLongFileIsNoWave) {
  sound::SdlMixer mixer;
  std::int32_t session = mixer.openSession(2);
  ASSERT_NE(session, 0);
  fs::path broken = dir / "broken.wav";
  {
    std::ofstream out(broken, std::ios::binary);
    out << std::string(sound::SdlMixer::longWaveBytes + 10, 'x');
  }
  EXPECT_EQ(mixer.openWave(session, broken.string()), 0);
  mixer.closeSession(session);
}

TEST_F(SdlMixerTest, WithoutASoundDeviceNoSessionOpens) {
  SoundDriver none("no_such_driver", true);
  sound::SdlMixer mixer;
  EXPECT_EQ(mixer.openSession(2), 0);
  EXPECT_FALSE(mixer.activate(0));
  EXPECT_EQ(mixer.openWave(0, tone.string()), 0);
  mixer.play(0, 1, 1, -1);
  mixer.closeSession(0);
}

// What the program writes to the terminal while the session is tried, read back as text.
std::string stderrWhile(const std::function<void()>& run, const fs::path& file) {
  std::fflush(stderr);
  int saved = ::dup(2);
  FILE* sink = std::fopen(file.c_str(), "w");
  ::dup2(::fileno(sink), 2);
  run();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(sink);
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// On ALSA without a sound card only the game's own line reaches the terminal, not ALSA's lines
// about its configuration. With a card the session opens and nothing is said at all.
TEST_F(SdlMixerTest, WithoutASoundCardTheTerminalGetsOneLine) {
  std::int32_t session = 0;
  std::string said;
  {
    SoundDriver alsa("alsa", true);
    sound::SdlMixer mixer;
    said = stderrWhile([&] { session = mixer.openSession(2); }, dir / "stderr.txt");
    mixer.closeSession(session);
  }
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  if (session == 0) {
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("mirukadora: no sound: ", 0), 0u) << said;
  } else {
    EXPECT_EQ(said, "");
  }
}

}  // namespace
