// The score: settings, instruments and the timed notes read from a text score.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// Raised for any mistake in a score; the text names the file and line.
class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Wave { kPulse, kTriangle, kSaw, kSine, kNoise };

struct Instrument {
  Wave wave = Wave::kPulse;
  double duty = 0.5;       // pulse: fraction of the period spent high
  double pwmRate = 0;      // pulse-width wobble, Hz
  double pwmDepth = 0;     // and its size, as a fraction of the period
  double attack = 0.005;   // seconds to full level
  double decay = 0.1;      // seconds from full level to the sustain level
  double sustain = 0.8;    // level held while the note is down, 0..1
  double release = 0.05;   // seconds from note-off to silence
  double volume = 1;       // gain of the instrument
  double vibRate = 0;      // vibrato, Hz
  double vibDepth = 0;     // semitones
  double vibDelay = 0;     // seconds before the vibrato fades in
  double bendSemis = 0;    // the note starts this many semitones off ...
  double bendTime = 0.05;  // ... and settles with this time constant (seconds)
  double glide = 0;        // seconds to slide from the track's previous note
  double lowpass = 0;      // Hz, two-pole; 0 means open
  double highpass = 0;     // Hz, one-pole; 0 means none
  double detuneCents = 0;  // a second oscillator this far apart (chorus)
  double fmRatio = 0;      // sine only: modulator frequency / carrier frequency
  double fmIndex = 0;      // modulation index at the note's start
  double fmDecay = 0;      // seconds (time constant) for the index to fade; 0 keeps it
  double noiseMix = 0;     // white noise added to the tone, 0..1 (noise waves ignore it)
  double noiseRate = 0;    // Hz at which the noise takes a new value; 0 every sample
};

// One sounding note (or chord) after all loops, phrases and ties have been expanded.
struct Note {
  long long startTick = 0;
  long long gateTicks = 0;      // ticks until the key is let go; the release follows
  std::vector<double> pitches;  // MIDI note numbers (60 is middle C)
  double slide = 0;             // semitones travelled linearly over the gate
  double glideFrom = -1;        // previous pitch of the track when the instrument glides
  Instrument instrument;
  double volume = 1;
  double pan = 0;  // -1 left .. 1 right
  double echoSend = 0;
  int track = 0;
  int index = 0;  // position in the track, for seeding the noise
};

struct Score {
  int rate = 44100;
  int channels = 1;
  double tempo = 120;       // quarter notes per minute
  int barTicks = 1920;      // length of a bar, from the meter
  int transpose = 0;        // semitones added to every note
  double peakDb = -2;       // the loudest sample is scaled to this level
  bool loop = false;        // the end joins the beginning; tails wrap round
  long long loopTicks = 0;  // length of the loop when `loop` is set
  double maxTail = 1.0;     // seconds of release and echo kept after the last note
  double maxLength = 0;     // seconds; 0 is no limit (one-shot only)
  double echoMs = 0;        // echo delay; 0 is no echo
  double echoFeedback = 0;
  double echoWet = 0;
  unsigned seed = 1;
  std::map<std::string, Instrument> instruments;
  std::vector<Note> notes;
  std::vector<std::string> trackNames;
};

// Ticks in a whole note. Every length from 1 to 64 (and the triplet lengths 3, 6, 12, 24, 48) is
// a whole number of ticks.
inline constexpr int kWholeTicks = 1920;

// Reads a score from text. `name` is used in error messages only.
Score parseScore(const std::string& text, const std::string& name);

}  // namespace synth
