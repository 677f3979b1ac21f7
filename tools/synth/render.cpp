// Renders notes into sample buffers. A looping score is rendered round a circle so that release
// and echo tails at its end sound again at its start and the loop joins without a seam.
#include "render.h"

#include "exact_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine of a phase given in cycles, from a table: the table is built once, so the result does not
// depend on how the arithmetic around it is optimised.
class SineTable {
 public:
  // Stores kSize + 1 points over one full turn. The extra point at the end lets the lookup read
  // index + 1 for the last interval without wrapping back to the start.
  SineTable() {
    for (std::size_t i = 0; i <= kSize; ++i)
      table_[i] = exactSin(kTwoPi * static_cast<double>(i) / kSize);
  }
  // Takes cycles, not radians, and reads the nearest two table points in a straight line. A phase
  // of 0.25 lands on position 1024, the top of the sine. Negative or large phases are folded into
  // one turn first.
  double operator()(double cycles) const {
    double frac = cycles - std::floor(cycles);
    double position = frac * kSize;
    auto index = static_cast<std::size_t>(position);
    // A tiny negative phase can round up to a fraction of exactly 1.0, giving index 4096. Stepping
    // back to 4095 leaves within at 1, which reads the last point and stays inside the table.
    if (index >= kSize) index = kSize - 1;
    double within = position - static_cast<double>(index);
    return table_[index] + (table_[index + 1] - table_[index]) * within;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<double, kSize + 1> table_{};
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

// Smooths the jump of a band-limited step at the start of a cycle (t in cycles, dt per sample).
double polyBlep(double t, double dt) {
  // Just after the wrap the correction climbs from -1 at t = 0 to 0 at t = dt. Together with the
  // branch below, which climbs from 0 to 1 just before the wrap, it turns a jump of 2 into a short
  // curve. Elsewhere the wave is left alone.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

class Noise {
 public:
  // A shift-and-xor generator that reaches zero stays there for good, so a zero seed is replaced
  // by a fixed non-zero one.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 4294967295, and half of that maximum is the divisor, so the result
    // lies above -1 and at most at 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Folds one value into a running hash. Nested calls depend on their order, so track 1, note 2 does
// not simply share its input with track 2, note 1.
std::uint32_t mix(std::uint32_t h, std::uint32_t v) {
  h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return h;
}

// Rises in a straight line, then falls exponentially to the sustain level and, once the key is let
// go, to silence; each fall reaches its target exactly at its end. Worked out sample by sample.
class Envelope {
 public:
  // The attack lasts at least 1 ms and the release at least 5 ms, which softens clicks and keeps
  // both divisors above zero. A decay of 0 means the level goes straight to the sustain.
  Envelope(const Instrument& inst, long long gateSamples, int rate)
      : gate_(gateSamples),
        attack_(std::max(inst.attack, 0.001) * rate),
        decay_(inst.decay * rate),
        release_(std::max(inst.release, 0.005) * rate),
        sustain_(inst.sustain),
        decayStep_(decay_ > 0 ? exactExp(-5 / decay_) : 0),
        releaseStep_(exactExp(-5 / release_)) {}

  // Rounded up so that the voice buffer holds the whole fall: 5 ms at 44100 is 220.5 samples and
  // takes 221.
  long long releaseSamples() const { return static_cast<long long>(std::ceil(release_)); }

  // Must be called exactly once per sample, since the position lives in the object. The release
  // scales the last held level, so a key let go halfway through the attack falls from there
  // without jumping up to full level.
  double next() {
    const long long i = index_++;
    if (i < gate_) {
      if (static_cast<double>(i) < attack_) {
        held_ = static_cast<double>(i) / attack_;
      } else if (decay_ <= 0) {
        held_ = sustain_;
      } else {
        held_ = sustain_ + (1 - sustain_) * shape(decayAt_++, decay_, decayFall_);
        decayFall_ *= decayStep_;
      }
      return held_;
    }
    double level = held_ * shape(releaseAt_++, release_, releaseFall_);
    releaseFall_ *= releaseStep_;
    return level;
  }

 private:
  // (e^-5x - e^-5) / (1 - e^-5) at x = at / length, given e^-5x.
  static double shape(long long at, double length, double fall) {
    // Subtracting this remainder is what brings the curve to zero at its end, as a plain
    // exponential would still stand at about 0.0067. Halfway through, the curve has already
    // dropped to about 0.076.
    static const double floor = exactExp(-5.0);
    if (static_cast<double>(at) >= length) return 0;
    return (fall - floor) / (1 - floor);
  }

  long long gate_;
  // Members are initialised in the order they are declared, and the two steps below are computed
  // from decay_ and release_, so these must stay above them.
  double attack_, decay_, release_, sustain_;
  double decayStep_, releaseStep_;
  long long index_ = 0, decayAt_ = 0, releaseAt_ = 0;
  double decayFall_ = 1, releaseFall_ = 1, held_ = 0;
};

// Falls from 1 by a constant factor each sample: e^(-t / time).
class Decay {
 public:
  // A time of 0 gives a step of 1, so the value stays at 1 and never fades.
  Decay(double time, int rate) : step_(time > 0 ? exactExp(-1 / (time * rate)) : 1) {}
  double next() {
    double v = value_;
    value_ *= step_;
    return v;
  }

 private:
  double step_;
  double value_ = 1;
};

class OnePole {
 public:
  // The coefficient is the share of the distance to the input covered in each sample. A cutoff of
  // 3500 Hz at 44100 gives about 0.39.
  OnePole(double cutoff, int rate) : a_(1 - exactExp(-kTwoPi * cutoff / rate)) {}
  double operator()(double x) { return state_ += a_ * (x - state_); }

 private:
  double a_;
  double state_ = 0;
};

// One pitch of one note, as mono samples from the note's start to the end of its release.
std::vector<double> renderVoice(const Note& note, double pitch, long long gateSamples, int rate,
                                std::uint32_t seed) {
  const Instrument& inst = note.instrument;
  Envelope env(inst, gateSamples, rate);
  std::vector<double> out(static_cast<std::size_t>(gateSamples + env.releaseSamples()));
  const double gateSeconds = static_cast<double>(gateSamples) / rate;
  // The floor on the bend time matters because Decay treats 0 as no decay at all, which would
  // leave the note bent for its whole length.
  Decay bend(std::max(inst.bendTime, 1e-4), rate), fmFade(inst.fmDecay, rate);
  const double nyquistGuard = 0.45 * rate;
  // The detuning is split between the two oscillators and turned into octaves: 10 cents puts one 5
  // cents up and the other 5 cents down, keeping the pair centred on the pitch.
  const double detune = inst.detuneCents / 2400.0;
  const double detuneUp = exactExp2(detune), detuneDown = exactExp2(-detune);
  // When nothing moves the pitch, the frequency worked out below holds for the whole note. A new
  // kind of pitch movement has to be added to this test, or it has no effect on otherwise steady
  // notes.
  const bool changing = note.slide != 0 || (note.glideFrom >= 0 && inst.glide > 0) ||
                        inst.bendSemis != 0 || inst.vibDepth != 0;
  // Pitch 69 is 440 Hz and 12 steps make an octave. The cap keeps the frequency below half the
  // sample rate.
  double frequency = std::min(440 * exactExp2((pitch - 69) / 12), 0.45 * rate);
  const double gain = inst.volume * note.volume;
  Noise noise(seed);
  // Starting the hold phase at 1 makes the first sample draw a noise value at once instead of
  // holding the initial zero.
  double held = 0, holdPhase = 1;
  double phase[2] = {0, 0}, modPhase[2] = {0, 0};
  OnePole low1(inst.lowpass > 0 ? inst.lowpass : 1, rate),
      low2(inst.lowpass > 0 ? inst.lowpass : 1, rate);
  OnePole highState(inst.highpass > 0 ? inst.highpass : 1, rate);
  const SineTable& sin = sine();

  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double level = env.next();
    // Both fades are advanced on every sample, even where the value goes unused. Moving these
    // calls into the conditions below would slow the fades down.
    const double bent = bend.next();
    const double fmLeft = fmFade.next();
    // The pitch moves slowly enough to be worked out every fourth sample.
    if (changing && i % 4 == 0) {
      // The slide runs in a straight line of semitones over the gate, then stays on its target
      // during the release.
      double semis = pitch + note.slide * std::min(1.0, t / std::max(gateSeconds, 1e-9));
      // The offset shrinks from the full distance to zero. Going from 60 to 64 with a glide of 0.1
      // s, it is -2 after 0.05 s, so the pitch is 62.
      if (note.glideFrom >= 0 && inst.glide > 0 && t < inst.glide)
        semis += (note.glideFrom - pitch) * (1 - t / inst.glide);
      if (inst.bendSemis != 0) semis += inst.bendSemis * bent;
      // Vibrato counts its phase from the end of the delay, so it begins at zero offset, and its
      // depth grows over a quarter of a second.
      if (inst.vibDepth != 0 && t > inst.vibDelay) {
        double since = t - inst.vibDelay;
        semis += inst.vibDepth * std::min(1.0, since / 0.25) * sin(inst.vibRate * since);
      }
      frequency = std::min(440 * exactExp2((semis - 69) / 12), nyquistGuard);
    }

    double white = 0;
    if (inst.wave == Wave::kNoise || inst.noiseMix > 0) {
      if (inst.noiseRate > 0) {
        holdPhase += inst.noiseRate / rate;
        if (holdPhase >= 1) {
          // Removing all whole turns allows a noise rate above the sample rate, which then draws
          // one new value per sample.
          holdPhase -= std::floor(holdPhase);
          held = noise.next();
        }
        white = held;
      } else {
        white = noise.next();
      }
    }

    double tone = 0;
    if (inst.wave != Wave::kNoise) {
      const int oscillators = inst.detuneCents != 0 ? 2 : 1;
      for (int k = 0; k < oscillators; ++k) {
        double f = oscillators == 1 ? frequency : frequency * (k == 0 ? detuneUp : detuneDown);
        double dt = f / rate;
        double p = phase[k];
        double value = 0;
        switch (inst.wave) {
          case Wave::kPulse: {
            double duty = inst.duty;
            if (inst.pwmDepth != 0) duty += inst.pwmDepth * sin(inst.pwmRate * t);
            // Keeps width modulation from closing the pulse completely, which would leave no wave.
            duty = std::clamp(duty, 0.05, 0.95);
            value = p < duty ? 1.0 : -1.0;
            value += polyBlep(p, dt);
            // Shifts the phase so that the falling edge sits at zero. That edge jumps the other
            // way, hence its correction is subtracted where the rising one is added.
            double q = p + 1 - duty;
            value -= polyBlep(q - std::floor(q), dt);
            // Removes the constant offset of an uneven pulse. At a duty of 0.25 the mean is -0.5,
            // so the levels become 1.5 and -0.5.
            value -= 2 * duty - 1;
            break;
          }
          case Wave::kTriangle: {
            // The quarter-turn shift makes the triangle start at 0 and rise, reaching 1 at a phase
            // of 0.25 and -1 at 0.75. It has no jump to smooth.
            double q = p + 0.25;
            value = 1 - 4 * std::abs(q - std::floor(q) - 0.5);
            break;
          }
          case Wave::kSaw:
            value = 2 * p - 1 - polyBlep(p, dt);
            break;
          case Wave::kSine:
            if (inst.fmRatio > 0) {
              double index = inst.fmIndex;
              if (inst.fmDecay > 0) index *= fmLeft;
              // The modulation index is in radians while the table takes cycles, hence the
              // division.
              value = sin(p + index * sin(modPhase[k]) / kTwoPi);
              modPhase[k] += f * inst.fmRatio / rate;
              modPhase[k] -= std::floor(modPhase[k]);
            } else {
              value = sin(p);
            }
            break;
          case Wave::kNoise:
            break;
        }
        tone += value / oscillators;
        // The phase is accumulated instead of computed from t, so a change of frequency bends the
        // wave without breaking it. Wrapping keeps it in the range polyBlep expects.
        phase[k] += dt;
        phase[k] -= std::floor(phase[k]);
      }
      tone = tone * (1 - inst.noiseMix) + white * inst.noiseMix;
    } else {
      tone = white;
    }

    double x = tone;
    if (inst.lowpass > 0) x = low2(low1(x));
    // What the low-pass filter follows is subtracted, leaving the part above the cutoff.
    if (inst.highpass > 0) x -= highState(x);
    // The envelope comes after the filters, so whatever still rings in them is also faded out by
    // the end of the voice.
    out[i] = x * level * gain;
  }
  return out;
}

// A feedback delay whose repeats bounce between the channels and darken as they go.
class Echo {
 public:
  // The delay must be at least one sample, because step reads the buffers before it checks the
  // position.
  Echo(std::size_t delay, double feedback, int rate)
      : left_(delay),
        right_(delay),
        feedback_(feedback),
        darkLeft_(3500, rate),
        darkRight_(3500, rate) {}

  // Reads the oldest samples before overwriting them in the same slot, so the delay equals the
  // buffer length. Each side stores its input plus the darkened output of the other, which makes a
  // repeat change sides on every pass. Only the echo comes out, without the input.
  void step(double inLeft, double inRight, double& outLeft, double& outRight) {
    outLeft = left_[at_];
    outRight = right_[at_];
    left_[at_] = inLeft + feedback_ * darkLeft_(outRight);
    right_[at_] = inRight + feedback_ * darkRight_(outLeft);
    if (++at_ == left_.size()) at_ = 0;
  }

 private:
  std::vector<double> left_, right_;
  std::size_t at_ = 0;
  double feedback_;
  OnePole darkLeft_, darkRight_;
};

}  // namespace

// Fixes the length first, then adds every voice into the dry and send buffers, runs the echo over
// the sends, and finally fades, trims and scales the result to the wanted peak. The peak is taken
// after the echo has been added, so the two together set the level.
Audio render(const Score& score, bool measureTracks) {
  const int rate = score.rate;
  const double samplesPerTick = rate * 60.0 / (score.tempo * (kWholeTicks / 4));
  // Converting absolute ticks, not durations, keeps rounding errors from adding up along the
  // score. At tempo 120 and 44100 a quarter note is 22050 samples.
  auto toSample = [&](long long tick) {
    return std::llround(static_cast<double>(tick) * samplesPerTick);
  };

  const std::size_t echoDelay =
      score.echoMs > 0 ? static_cast<std::size_t>(std::llround(score.echoMs * rate / 1000)) : 0;
  // Repeats until the echo has fallen by 80 dB.
  double echoRepeats = 1;
  // Ends only for a feedback below 1. At 0.5 the level passes the limit after 14 halvings, which
  // gives 15 repeats.
  for (double level = 1; score.echoFeedback > 0 && level > 1e-4; level *= score.echoFeedback)
    ++echoRepeats;
  const auto echoTail = static_cast<long long>(static_cast<double>(echoDelay) * echoRepeats);

  long long length = 0;
  long long lastGateEnd = 0;
  bool cut = false;
  if (score.loop) {
    length = toSample(score.loopTicks);
  } else {
    for (const Note& note : score.notes) {
      long long gateEnd = toSample(note.startTick + note.gateTicks);
      lastGateEnd = std::max(lastGateEnd, gateEnd);
      // Uses the same 5 ms minimum as Envelope, so the length covers each voice to its end. The
      // two must change together.
      length = std::max(length, gateEnd + static_cast<long long>(std::ceil(
                                              std::max(note.instrument.release, 0.005) * rate)));
    }
    length += echoTail;
    long long cap = lastGateEnd + static_cast<long long>(score.maxTail * rate);
    if (score.maxLength > 0) cap = std::min(cap, static_cast<long long>(score.maxLength * rate));
    if (length > cap) {
      length = cap;
      cut = true;
    }
  }
  // An empty score still gets one sample, which keeps the remainder and the indices counted back
  // from n valid.
  length = std::max<long long>(length, 1);
  const auto n = static_cast<std::size_t>(length);

  std::vector<double> dryLeft(n), dryRight(n), sendLeft(n), sendRight(n);
  // Dry mono sum of each track, kept only when the levels are measured.
  std::vector<std::vector<double>> trackSum(measureTracks ? score.trackNames.size() : 0);
  for (auto& sum : trackSum) sum.assign(n, 0);
  for (const Note& note : score.notes) {
    const long long start = toSample(note.startTick);
    // Taken as the difference of two rounded positions, so a note at full gate ends on the very
    // sample where the next begins.
    const long long gate =
        std::max<long long>(1, toSample(note.startTick + note.gateTicks) - start);
    // Panning follows a quarter circle, scaled so that the centre gives 1 on both sides. Hard left
    // gives about 1.414 and 0, which keeps the combined power constant.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double toLeft = score.channels == 2 ? exactCos(angle) * std::numbers::sqrt2 : 1;
    const double toRight = score.channels == 2 ? exactSin(angle) * std::numbers::sqrt2 : 1;
    for (std::size_t k = 0; k < note.pitches.size(); ++k) {
      std::uint32_t seed = mix(mix(mix(score.seed, static_cast<std::uint32_t>(note.track)),
                                   static_cast<std::uint32_t>(note.index)),
                               static_cast<std::uint32_t>(k));
      std::vector<double> voice = renderVoice(note, note.pitches[k], gate, rate, seed);
      for (std::size_t i = 0; i < voice.size(); ++i) {
        long long at = start + static_cast<long long>(i);
        if (score.loop) {
          // A tail longer than the whole loop wraps more than once and is added on each turn.
          at %= length;
        } else if (at >= length) {
          break;
        }
        auto j = static_cast<std::size_t>(at);
        dryLeft[j] += voice[i] * toLeft;
        dryRight[j] += voice[i] * toRight;
        sendLeft[j] += voice[i] * toLeft * note.echoSend;
        sendRight[j] += voice[i] * toRight * note.echoSend;
        if (measureTracks) trackSum[static_cast<std::size_t>(note.track)][j] += voice[i];
      }
    }
  }

  if (echoDelay > 0) {
    Echo echo(echoDelay, score.echoFeedback, rate);
    // A loop runs the echo round the circle until what it carries over has died away, and keeps
    // the last round.
    const long long rounds = score.loop ? 1 + (echoTail + length - 1) / length : 1;
    for (long long round = 0; round < rounds; ++round) {
      const bool keep = round == rounds - 1;
      for (std::size_t i = 0; i < n; ++i) {
        double left = 0, right = 0;
        if (score.channels == 2) {
          echo.step(sendLeft[i], sendRight[i], left, right);
        } else {
          // In mono one side alone is fed. Its repeats alternate between the two delay lines, so
          // their sum contains each repeat once.
          echo.step(sendLeft[i], 0, left, right);
          left += right;
        }
        if (keep) {
          dryLeft[i] += score.echoWet * left;
          dryRight[i] += score.echoWet * (score.channels == 2 ? right : left);
        }
      }
    }
  }

  if (!score.loop) {
    if (cut) {
      // A sound cut off by the cap is faded over its last 30 ms, 1323 samples at 44100. The index
      // counts back from the end, so the final sample becomes exactly zero.
      const std::size_t fade = std::min<std::size_t>(n, static_cast<std::size_t>(0.03 * rate));
      for (std::size_t i = 0; i < fade; ++i) {
        double g = static_cast<double>(i) / static_cast<double>(fade);
        dryLeft[n - 1 - i] *= g;
        dryRight[n - 1 - i] *= g;
      }
    }
  }

  double peak = 0;
  for (std::size_t i = 0; i < n; ++i)
    peak = std::max({peak, std::abs(dryLeft[i]), std::abs(dryRight[i])});
  std::size_t used = n;
  if (!score.loop && peak > 0) {
    // Drop what is left after the sound has died away.
    while (used > 1 && std::abs(dryLeft[used - 1]) < peak * 1e-4 &&
           std::abs(dryRight[used - 1]) < peak * 1e-4)
      --used;
    // And let the very end settle on silence.
    const std::size_t settle = std::min<std::size_t>(used, static_cast<std::size_t>(0.002 * rate));
    for (std::size_t i = 0; i < settle; ++i) {
      double g = static_cast<double>(i) / static_cast<double>(settle);
      dryLeft[used - 1 - i] *= g;
      dryRight[used - 1 - i] *= g;
    }
  }

  Audio audio;
  audio.rate = rate;
  audio.channels = score.channels;
  audio.samples.reserve(used * static_cast<std::size_t>(score.channels));
  // A peak of -6 dB gives about 16423 at the loudest sample. Silence gets a scale of 0 in place of
  // a division by zero.
  const double scale = peak > 0 ? exactPow10(score.peakDb / 20) * 32768 / peak : 0;
  auto convert = [&](double x) {
    long long v = std::llround(x * scale);
    // Rounding at full scale could yield 32768, which does not fit in 16 bits.
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32767, 32767));
  };
  for (std::size_t i = 0; i < used; ++i) {
    audio.samples.push_back(convert(dryLeft[i]));
    if (score.channels == 2) audio.samples.push_back(convert(dryRight[i]));
  }
  for (std::size_t t = 0; t < trackSum.size(); ++t) {
    double sum = 0, top = 0;
    for (double x : trackSum[t]) {
      sum += x * x;
      top = std::max(top, std::abs(x));
    }
    // Applies the scale of the finished samples, so the figures relate to the output level.
    // Silence is reported as -200 because its logarithm is not finite.
    auto db = [&](double x) { return x > 0 ? 20 * std::log10(x * scale / 32768) : -200.0; };
    audio.levels.push_back(
        {score.trackNames[t], db(std::sqrt(sum / static_cast<double>(n))), db(top)});
  }
  return audio;
}

}  // namespace synth
