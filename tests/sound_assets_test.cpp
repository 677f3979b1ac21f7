// The game's sounds in data/MCI: wave files the mixer can load, of the right length and level,
// music that loops without a seam, and every file rebuilt byte for byte from its score in music/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build passes MIRUKADORA_SOURCE_DIR as a string literal, so the tests find the sounds and
// scores whatever folder they are run from.
const fs::path kSoundDir = fs::path(MIRUKADORA_SOURCE_DIR) / "data" / "MCI";
const fs::path kScoreDir = fs::path(MIRUKADORA_SOURCE_DIR) / "music";

// The kind picks the limits a file is held to: its length, whether its peak counts as music or as
// an effect, and whether its ends must join as a loop or be silent. The warning loops like music
// but stays out of the loudness comparison.
enum class Kind { kMusic, kWarning, kEffect };

struct Sound {
  const char* file;
  Kind kind;
};

// Every file the game plays.
const Sound kSounds[] = {
    {"open.wav", Kind::kMusic}, {"fbgm.wav", Kind::kMusic}, {"vbgm.wav", Kind::kMusic},
    {"hbgm.wav", Kind::kMusic}, {"dbgm.wav", Kind::kMusic}, {"warning.wav", Kind::kWarning},
    {"1.wav", Kind::kEffect},   {"3.wav", Kind::kEffect},   {"5.wav", Kind::kEffect},
    {"6.wav", Kind::kEffect},   {"7.wav", Kind::kEffect},   {"9.wav", Kind::kEffect},
    {"11.wav", Kind::kEffect},  {"12.wav", Kind::kEffect},  {"14.wav", Kind::kEffect},
    {"16.wav", Kind::kEffect},  {"18.wav", Kind::kEffect},  {"20.wav", Kind::kEffect},
    {"22.wav", Kind::kEffect},  {"23.wav", Kind::kEffect},  {"24.wav", Kind::kEffect},
};

std::string readBytes(const fs::path& path) {
  // Binary mode keeps line-end bytes as they are, since the result is parsed by offset and
  // compared byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  std::string bytes(static_cast<std::size_t>(fs::file_size(path, error)), '\0');
  if (error) return {};
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Reads a little-endian number of up to 4 bytes, starting from the highest byte: 0x22 0x56 becomes
// 0x5622, which is 22050. The cast to unsigned char stops bytes above 0x7F from being
// sign-extended. The caller must have checked that at + bytes lies within b.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The members divide by channels and rate, which are 0 until a fmt chunk is read, so check that
// problem is empty before calling them. An empty problem means 1 or 2 channels, a known rate and
// whole frames.
struct Wave {
  std::string problem;  // empty when the file is a usable 16-bit PCM wave
  int channels = 0;
  int rate = 0;
  std::vector<std::int16_t> samples;  // interleaved

  double seconds() const { return static_cast<double>(frames()) / rate; }
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  std::int16_t at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
  double peakDb() const {
    // Starting at 1 keeps the logarithm finite: a silent file gives about -90.3 dB. Widening each
    // sample to int lets -32768 become 32768, which is exactly 0 dB.
    int peak = 1;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20 * std::log10(peak / 32768.0);
  }
};

// Reads the RIFF chunks the way a loader does: any order, unknown chunks skipped, odd sizes padded.
Wave readWave(const fs::path& path) {
  Wave wave;
  const std::string b = readBytes(path);
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    wave.problem = "not a RIFF/WAVE file";
    return wave;
  }
  // The RIFF size leaves out the first 8 bytes, the tag and the size itself. Reading goes on after
  // a mismatch, and a later finding may replace this text; the tests only need problem to be
  // non-empty.
  if (le(b, 4, 4) + 8 != b.size()) wave.problem = "RIFF size does not match the file";
  bool haveFormat = false, haveData = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::size_t size = le(b, at + 4, 4);
    const std::size_t body = at + 8;
    // Stops at once, because the code below reads the body by offset and would run past the end of
    // b.
    if (body + size > b.size()) {
      wave.problem = "chunk '" + id + "' runs past the end";
      return wave;
    }
    // The fields used end at byte 16 of the body, so a shorter chunk counts as no format at all.
    if (id == "fmt " && size >= 16) {
      haveFormat = true;
      const auto format = le(b, body, 2), bits = le(b, body + 14, 2);
      wave.channels = static_cast<int>(le(b, body + 2, 2));
      wave.rate = static_cast<int>(le(b, body + 4, 4));
      if (format != 1 || bits != 16) wave.problem = "not 16-bit PCM";
      // A frame holds 2 bytes per channel, and a second holds rate frames: 44100 Hz stereo must
      // state 4 and 176400.
      if (le(b, body + 12, 2) != static_cast<std::uint32_t>(wave.channels) * 2 ||
          le(b, body + 8, 4) != static_cast<std::uint32_t>(wave.rate * wave.channels * 2))
        wave.problem = "block align or byte rate inconsistent";
    } else if (id == "data") {
      haveData = true;
      wave.samples.resize(size / 2);
      const auto* bytes = reinterpret_cast<const unsigned char*>(b.data() + body);
      // The low byte comes first and the cast restores the sign: 0xFF 0xFF gives 65535, then -1.
      for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    // Chunks start on even offsets, so a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) wave.problem = "fmt or data chunk missing";
  if (wave.channels != 1 && wave.channels != 2) wave.problem = "neither mono nor stereo";
  if (wave.rate != 22050 && wave.rate != 44100) wave.problem = "rate is neither 22050 nor 44100";
  // With problem still empty, channels is known to be 1 or 2, so the remainder never divides by
  // zero.
  if (wave.problem.empty() && wave.samples.size() % static_cast<std::size_t>(wave.channels) != 0)
    wave.problem = "data ends in the middle of a frame";
  return wave;
}

// Each file is read once for all the tests.
const Wave& soundFile(const char* file) {
  // Adding to a std::map leaves its other elements where they are, so references handed out
  // earlier stay valid.
  static std::map<std::string, Wave> read;
  auto found = read.find(file);
  if (found == read.end()) found = read.emplace(file, readWave(kSoundDir / file)).first;
  return found->second;
}

const char* kindName(Kind kind) {
  return kind == Kind::kMusic ? "music" : kind == Kind::kWarning ? "warning" : "effect";
}

TEST(SoundAssets, EveryFileIsPcmWaveOfItsLength) {
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const Wave& wave = soundFile(sound.file);
    // Must come before any call on the wave: a failed ASSERT leaves the test, so no length is
    // worked out from zero channels or rate.
    ASSERT_EQ(wave.problem, "");
    ASSERT_GT(wave.frames(), 0u);
    switch (sound.kind) {
      case Kind::kMusic:
        EXPECT_GE(wave.seconds(), 30.0);
        EXPECT_LE(wave.seconds(), 90.0);
        break;
      case Kind::kWarning:
        EXPECT_GE(wave.seconds(), 1.0);
        EXPECT_LE(wave.seconds(), 10.0);
        break;
      case Kind::kEffect:
        EXPECT_LT(wave.seconds(), 1.5);
        break;
    }
  }
}

TEST(SoundAssets, NothingClipsAndTheMusicStaysUnderTheEffects) {
  // Both start beyond what peakDb can return, about -90.3 to 0, so the first file of each kind
  // replaces them or equals them.
  double loudestMusic = -200, quietestEffect = 0;
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const Wave& wave = soundFile(sound.file);
    ASSERT_EQ(wave.problem, "");
    const double peak = wave.peakDb();
    // -1 dB is about 29204 of 32768, so the loudest sample may go no higher than that.
    EXPECT_LT(peak, -1.0) << kindName(sound.kind) << " peaks at " << peak << " dBFS";
    if (sound.kind == Kind::kMusic) loudestMusic = std::max(loudestMusic, peak);
    if (sound.kind == Kind::kEffect) quietestEffect = std::min(quietestEffect, peak);
  }
  EXPECT_LT(loudestMusic, quietestEffect);
}

// The mixer plays a looping file end to start with nothing between, so the step from the last
// sample to the first must be no larger than the steps between neighbours around it (5 ms either
// side): a seam, where a tail was cut off or the head starts mid-note, is a step far larger than
// its surroundings. An effect is played once and must start and end in silence.
TEST(SoundAssets, LoopsJoinWithoutAJumpAndEffectsDoNotClick) {
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const Wave& wave = soundFile(sound.file);
    ASSERT_EQ(wave.problem, "");
    const std::size_t last = wave.frames() - 1;
    // Five milliseconds in frames, rounded down: 220 at 44100 Hz and 110 at 22050 Hz.
    const auto around = static_cast<std::size_t>(wave.rate / 200);
    // Keeps the windows at the two ends apart, and last - i from going below zero.
    ASSERT_GT(last, 2 * around);
    for (int c = 0; c < wave.channels; ++c) {
      if (sound.kind == Kind::kEffect) {
        // 64 of 32768 is about -54 dB, which passes as silence.
        EXPECT_LE(std::abs(wave.at(0, c)), 64) << "channel " << c;
        EXPECT_LE(std::abs(wave.at(last, c)), 64) << "channel " << c;
        continue;
      }
      int largest = 0;
      // Each turn takes one step from the head and one from the tail: i = 1 compares frames 0 and
      // 1, then last - 1 and last.
      for (std::size_t i = 1; i < around; ++i) {
        largest = std::max(largest, std::abs(wave.at(i, c) - wave.at(i - 1, c)));
        largest = std::max(largest, std::abs(wave.at(last - i + 1, c) - wave.at(last - i, c)));
      }
      EXPECT_LE(std::abs(wave.at(last, c) - wave.at(0, c)), largest) << "channel " << c;
    }
  }
}

// Counts every regular file in the folder and its subfolders, listed in kSounds or not, in
// megabytes of 1,000,000 bytes.
TEST(SoundAssets, AllOfTheFolderStaysUnder25Megabytes) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSoundDir))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_LT(total, 25u * 1000 * 1000);
}

#ifdef MIRUKADORA_SYNTH_TOOL

// A folder of this run's own: other runs of the tests on the machine use the same names.
fs::path freshDir(const std::string& name) {
  fs::path dir = fs::path(testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Returns the shell's status, 0 when the tool succeeded. Only the tool's own path is quoted here;
// callers quote the paths in arguments.
int runSynth(const std::string& arguments) {
  const std::string command = std::string("\"") + MIRUKADORA_SYNTH_TOOL + "\" " + arguments;
  return std::system(command.c_str());
}

std::string quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

TEST(SoundAssets, EveryFileIsRebuiltByteForByteFromItsScore) {
  // Rendering goes to a temporary folder, so the files in data/MCI are only read and compared.
  const fs::path out = freshDir("mirukadora_sounds");
  std::string scores;
  for (const fs::path& dir : {kScoreDir, kScoreDir / "effects"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".mml") scores += " " + quoted(entry.path());
  ASSERT_EQ(runSynth("-d " + quoted(out) + scores), 0);
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    ASSERT_TRUE(fs::exists(out / sound.file)) << "no score renders this file";
    const std::string built = readBytes(out / sound.file);
    // Compared with == inside EXPECT_TRUE so that a failure prints the short message and not two
    // whole binary files.
    EXPECT_TRUE(built == readBytes(kSoundDir / sound.file))
        << "data/MCI is not what its score gives";
  }
}

// A score of known notes: the rendered file must be exactly as long as the bars, each note must
// sound at its pitch in its place, and the loudest sample must sit at the level asked for.
TEST(Synth, PlacesNotesWhereTheScoreWritesThem) {
  const fs::path dir = freshDir("mirukadora_synth_notes");
  {
    // The inner block closes the stream, so the score is fully written before the tool reads it.
    std::ofstream score(dir / "notes.mml");
    score << "; a above middle c for two beats, then its octave\n"
             "rate 44100\nchannels 1\ntempo 60\nmeter 4/4\nloop 1\npeak -3\n"
             "inst tone wave=sine adsr=0.01,0.1,1,0.02\n"
             "track a inst=tone\n  o4 a2 > a2 |\n";
  }
  ASSERT_EQ(runSynth(quoted(dir / "notes.mml") + " " + quoted(dir / "notes.wav")), 0);
  const Wave wave = readWave(dir / "notes.wav");
  ASSERT_EQ(wave.problem, "");
  EXPECT_EQ(wave.channels, 1);
  // At tempo 60 a beat lasts one second, so the single 4/4 bar is 4 seconds, or 176400 frames.
  EXPECT_EQ(wave.frames(), 4u * 44100);
  EXPECT_NEAR(wave.peakDb(), -3.0, 0.01);

  // A sine crosses zero twice in each cycle: 440 Hz over 1.6 seconds gives 1408 crossings, and
  // 1408 / 2 / 1.6 is 440. The start must be above 0, because each frame is compared with the one
  // before it.
  auto frequency = [&](double from, double to) {
    int crossings = 0;
    for (auto i = static_cast<std::size_t>(from * 44100); i < static_cast<std::size_t>(to * 44100);
         ++i)
      if ((wave.at(i - 1, 0) < 0) != (wave.at(i, 0) < 0)) ++crossings;
    return crossings / 2.0 / (to - from);
  };
  // The windows keep 0.2 seconds away from each note's ends, where it fades in or out. One
  // crossing more or less shifts the result by about 0.3 Hz, well within the tolerance of 2.
  EXPECT_NEAR(frequency(0.2, 1.8), 440, 2);
  EXPECT_NEAR(frequency(2.2, 3.8), 880, 2);
}

TEST(Synth, RejectsAScoreWithAMisplacedBarLine) {
  const fs::path dir = freshDir("mirukadora_synth_bad");
  {
    std::ofstream score(dir / "bad.mml");
    // The bar line comes after three quarter notes where the meter asks for four.
    score << "meter 4/4\ninst tone wave=sine\ntrack a inst=tone\n  c4 d4 e4 | f4\n";
  }
  // The complaint is expected, so it is kept out of the test output.
  EXPECT_NE(runSynth(quoted(dir / "bad.mml") + " " + quoted(dir / "bad.wav") + " 2>/dev/null"), 0);
  // A refused score must not leave a partly written wave behind.
  EXPECT_FALSE(fs::exists(dir / "bad.wav"));
}

#endif  // MIRUKADORA_SYNTH_TOOL

}  // namespace
