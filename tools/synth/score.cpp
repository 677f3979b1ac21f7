// Reads the text scores: header statements, instruments, phrases and the tracks' note strings.
#include "score.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace synth {
namespace {

// Text of a phrase or a track with the score line of every character, for error messages.
struct Source {
  std::string text;
  // Runs parallel to text: lines[i] is the score line of text[i], so both must grow by the same
  // amount.
  std::vector<int> lines;
  // The added space ends the last token of a line, so a name or number cannot run on into the next
  // one. It needs a line entry too, hence size() + 1.
  void append(const std::string& piece, int line) {
    text += piece;
    text += ' ';
    lines.insert(lines.end(), piece.size() + 1, line);
  }
};

// A track is only collected while the file is read and is played afterwards, so its statement line
// is kept for errors in its settings.
struct TrackBlock {
  std::string name;
  std::vector<std::string> params;
  int line = 0;
  Source body;
};

std::vector<std::string> splitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Empty parts are kept, so "1,,2" gives three and an empty text gives one. number() then reports
// the empty part instead of it vanishing unnoticed.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == ',') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

class Reader {
 public:
  Reader(const std::string& name) : name_(name) {}

  // Works in two passes: the lines are read into instruments, phrases and track blocks, and only
  // then are the tracks turned into notes. A track may therefore use a phrase or instrument
  // defined further down. The score is moved out at the end, so a Reader serves for one call.
  Score read(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
      ++line;
      line_ = line;
      // Cuts the comment before looking for blank lines, so a line holding nothing but a comment
      // is skipped and does not end the current phrase or track.
      if (auto semicolon = raw.find(';'); semicolon != std::string::npos) raw.erase(semicolon);
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (raw.find_first_not_of(" \t") == std::string::npos) continue;
      // Indentation alone separates note lines from statements, which must begin in the first
      // column.
      if (raw[0] == ' ' || raw[0] == '\t') {
        if (!current_) fail("a note line must follow a phrase or track statement");
        current_->append(raw, line);
      } else {
        statement(splitWords(raw));
      }
    }
    // Waits until every statement is read, because a meter written after the loop statement still
    // changes the length of a bar.
    if (score_.loop) score_.loopTicks = std::llround(loopBars_ * score_.barTicks);
    for (std::size_t i = 0; i < tracks_.size(); ++i) playTrack(tracks_[i], static_cast<int>(i));
    return std::move(score_);
  }

 private:
  // Reports whatever line_ holds, so code that moves to other text has to update it first. Callers
  // rely on this never returning, for instance before they use an iterator or index they have just
  // checked.
  [[noreturn]] void fail(const std::string& problem) const {
    throw ScoreError(name_ + ":" + std::to_string(line_) + ": " + problem);
  }

  double number(const std::string& text) const {
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stod stops quietly at the first character it cannot use: for "12x" it uses 2 of 3, which is
    // caught here. Empty text needs its own test because 0 used characters would match its size.
    if (used != text.size() || text.empty()) fail("not a number: '" + text + "'");
    return value;
  }

  // The count includes the keyword itself, so a statement with one value passes 2.
  void expectCount(const std::vector<std::string>& words, std::size_t count) const {
    if (words.size() != count)
      fail("'" + words[0] + "' takes " + std::to_string(count - 1) + " value(s)");
  }

  void statement(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    // Any statement closes the open phrase or track, so an indented line after a header setting is
    // an error instead of being added to an earlier body.
    current_ = nullptr;
    if (key == "rate") {
      expectCount(words, 2);
      score_.rate = static_cast<int>(number(words[1]));
      if (score_.rate != 22050 && score_.rate != 44100) fail("rate must be 22050 or 44100");
    } else if (key == "channels") {
      expectCount(words, 2);
      score_.channels = static_cast<int>(number(words[1]));
      if (score_.channels != 1 && score_.channels != 2) fail("channels must be 1 or 2");
    } else if (key == "tempo") {
      expectCount(words, 2);
      score_.tempo = number(words[1]);
      if (score_.tempo < 20 || score_.tempo > 400) fail("tempo out of range");
    } else if (key == "meter") {
      expectCount(words, 2);
      auto slash = words[1].find('/');
      if (slash == std::string::npos) fail("meter is written like 3/4");
      double beats = number(words[1].substr(0, slash));
      double unit = number(words[1].substr(slash + 1));
      // 3/4 gives three quarters of a whole note. The result must be a whole number of ticks
      // because bar lines are checked with an integer remainder.
      double ticks = beats * kWholeTicks / unit;
      if (beats < 1 || ticks != std::floor(ticks)) fail("unusable meter");
      score_.barTicks = static_cast<int>(ticks);
    } else if (key == "transpose") {
      expectCount(words, 2);
      score_.transpose = static_cast<int>(number(words[1]));
    } else if (key == "peak") {
      expectCount(words, 2);
      score_.peakDb = number(words[1]);
      if (score_.peakDb > -0.1 || score_.peakDb < -40)
        fail("peak must lie between -40 and -0.1 dB");
    } else if (key == "loop") {
      expectCount(words, 2);
      score_.loop = true;
      loopBars_ = number(words[1]);
      if (loopBars_ <= 0) fail("loop needs a positive number of bars");
    } else if (key == "tail") {
      expectCount(words, 2);
      score_.maxTail = number(words[1]);
    } else if (key == "length") {
      expectCount(words, 2);
      score_.maxLength = number(words[1]);
    } else if (key == "echo") {
      expectCount(words, 4);
      score_.echoMs = number(words[1]);
      score_.echoFeedback = number(words[2]);
      score_.echoWet = number(words[3]);
      // The feedback limit makes the echo die away, which render depends on when it counts
      // repeats. One millisecond is still 22 samples at 22050, so the delay never rounds to zero
      // here.
      if (score_.echoMs < 1 || score_.echoFeedback < 0 || score_.echoFeedback >= 0.95)
        fail("echo needs a delay of at least 1 ms and a feedback below 0.95");
    } else if (key == "seed") {
      expectCount(words, 2);
      score_.seed = static_cast<unsigned>(number(words[1]));
    } else if (key == "inst") {
      if (words.size() < 2) fail("inst needs a name");
      instrument(words);
    } else if (key == "phrase") {
      expectCount(words, 2);
      if (phrases_.count(words[1])) fail("phrase '" + words[1] + "' defined twice");
      // The pointer stays valid while more phrases are added, since a std::map does not move its
      // elements.
      current_ = &phrases_[words[1]];
    } else if (key == "track") {
      if (words.size() < 2) fail("track needs a name");
      TrackBlock block;
      block.name = words[1];
      block.params.assign(words.begin() + 2, words.end());
      block.line = line_;
      tracks_.push_back(std::move(block));
    } else {
      fail("unknown statement '" + key + "'");
    }
    // Taken only once the block is in its final place in the vector. A later track may move the
    // blocks, but by then the pointer has been cleared at the top of this function.
    if (key == "track") current_ = &tracks_.back().body;
  }

  // Settings apply from left to right and a later one wins. Everything is collected in a local
  // copy and stored at the end, so an instrument can use its own earlier definition through like.
  void instrument(const std::vector<std::string>& words) {
    Instrument inst;
    for (std::size_t i = 2; i < words.size(); ++i) {
      auto equals = words[i].find('=');
      if (equals == std::string::npos) fail("instrument settings are written key=value");
      std::string key = words[i].substr(0, equals);
      std::string value = words[i].substr(equals + 1);
      std::vector<double> v;
      // All settings except these two take numbers, which are parsed before the key is known to be
      // valid.
      if (key != "wave" && key != "like")
        for (const auto& part : splitCommas(value)) v.push_back(number(part));
      // Has to run before v is indexed, since it is the only check that the values are there.
      auto want = [&](std::size_t low, std::size_t high) {
        if (v.size() < low || v.size() > high) fail("wrong number of values for '" + key + "'");
      };
      if (key == "like") {
        auto found = score_.instruments.find(value);
        if (found == score_.instruments.end()) fail("unknown instrument '" + value + "'");
        // Copies the whole instrument and so discards settings written before it on the same line.
        // It takes the values as they stand now, and later changes to the source do not follow.
        inst = found->second;
      } else if (key == "wave") {
        if (value == "pulse")
          inst.wave = Wave::kPulse;
        else if (value == "square")
          inst.wave = Wave::kPulse, inst.duty = 0.5;
        else if (value == "triangle")
          inst.wave = Wave::kTriangle;
        else if (value == "saw")
          inst.wave = Wave::kSaw;
        else if (value == "sine")
          inst.wave = Wave::kSine;
        else if (value == "noise")
          inst.wave = Wave::kNoise;
        else
          fail("unknown wave '" + value + "'");
      } else if (key == "duty") {
        want(1, 1);
        inst.duty = v[0];
        if (inst.duty <= 0 || inst.duty >= 1) fail("duty lies between 0 and 1");
      } else if (key == "pwm") {
        want(2, 2);
        inst.pwmRate = v[0], inst.pwmDepth = v[1];
      } else if (key == "a") {
        want(1, 1), inst.attack = v[0];
      } else if (key == "d") {
        want(1, 1), inst.decay = v[0];
      } else if (key == "s") {
        want(1, 1), inst.sustain = v[0];
      } else if (key == "r") {
        want(1, 1), inst.release = v[0];
      } else if (key == "adsr") {
        want(4, 4);
        inst.attack = v[0], inst.decay = v[1], inst.sustain = v[2], inst.release = v[3];
      } else if (key == "vol") {
        want(1, 1), inst.volume = v[0];
      } else if (key == "vib") {
        want(2, 3);
        // Leaving out the third value resets the delay to 0, even if one was inherited through
        // like.
        inst.vibRate = v[0], inst.vibDepth = v[1], inst.vibDelay = v.size() > 2 ? v[2] : 0;
      } else if (key == "bend") {
        want(2, 2);
        inst.bendSemis = v[0], inst.bendTime = v[1];
      } else if (key == "glide") {
        want(1, 1), inst.glide = v[0];
      } else if (key == "lp") {
        want(1, 1), inst.lowpass = v[0];
      } else if (key == "hp") {
        want(1, 1), inst.highpass = v[0];
      } else if (key == "detune") {
        want(1, 1), inst.detuneCents = v[0];
      } else if (key == "fm") {
        want(2, 3);
        inst.fmRatio = v[0], inst.fmIndex = v[1], inst.fmDecay = v.size() > 2 ? v[2] : 0;
      } else if (key == "noise") {
        want(1, 1), inst.noiseMix = v[0];
      } else if (key == "nrate") {
        want(1, 1), inst.noiseRate = v[0];
      } else {
        fail("unknown instrument setting '" + key + "'");
      }
    }
    // Checked once after all settings, which covers the single letters, adsr and inherited values
    // alike.
    if (inst.attack < 0 || inst.decay < 0 || inst.release < 0 || inst.sustain < 0 ||
        inst.sustain > 1)
      fail("envelope times must not be negative and the sustain lies between 0 and 1");
    // A repeated name replaces the earlier instrument without complaint. As tracks are played
    // after reading, they all get the last definition.
    score_.instruments[words[1]] = inst;
  }

  // The state a track's note string changes as it is read.
  struct Voice {
    int track = 0;
    std::string trackName;
    int octave = 4;
    // Held in ticks, not as a divisor, so a default length can include dots. It starts as a
    // quarter note.
    int length = kWholeTicks / 4;
    int volume = 15;
    // Eighths of a note's length that actually sound: 8 joins notes fully, 4 leaves the second
    // half silent.
    int gate = 8;
    int transpose = 0;
    const Instrument* instrument = nullptr;
    double pan = 0;
    double echo = 0;
    double gain = 1;
    long long position = 0;
    // -1 means that no note has been played yet. It is passed on as glideFrom, where a negative
    // value switches the glide off.
    double lastPitch = -1;
    int lastNote = -1;       // index in score_.notes of the note that may be extended
    long long lastEnd = -1;  // where that note (or rest) ended
    bool lastWasRest = false;
    bool tie = false;
    // Numbers the notes within the track. The number goes into the noise seed, so it must not
    // depend on other tracks.
    int count = 0;
    int depth = 0;
  };

  void playTrack(TrackBlock& block, int index) {
    // Errors in the settings should name the track statement, while line_ still points at the end
    // of the file or into the previous track.
    line_ = block.line;
    Voice voice;
    voice.track = index;
    voice.trackName = block.name;
    score_.trackNames.push_back(block.name);
    for (const auto& param : block.params) {
      auto equals = param.find('=');
      if (equals == std::string::npos) fail("track settings are written key=value");
      std::string key = param.substr(0, equals);
      std::string value = param.substr(equals + 1);
      if (key == "inst") {
        voice.instrument = findInstrument(value);
      } else if (key == "pan") {
        voice.pan = number(value) / 100;
        if (voice.pan < -1 || voice.pan > 1) fail("pan must be -100..100");
      } else if (key == "echo") {
        voice.echo = number(value);
      } else if (key == "vol") {
        voice.gain = number(value);
      } else if (key == "k") {
        voice.transpose = static_cast<int>(number(value));
      } else {
        fail("unknown track setting '" + key + "'");
      }
    }
    run(block.body, 0, block.body.text.size(), voice, false);
    // A tie only sets a flag and waits for the next note, so one left over at the end has to be
    // caught here.
    if (voice.tie) fail("track '" + block.name + "' ends in a tie");
    // Rests count too. A note may start inside the loop and still reach past its end, which the
    // check in addNote does not notice.
    if (score_.loop && voice.position > score_.loopTicks)
      fail("track '" + block.name + "' is longer than the loop (" +
           std::to_string(voice.position / static_cast<double>(score_.barTicks)) + " bars)");
  }

  const Instrument* findInstrument(const std::string& name) {
    auto found = score_.instruments.find(name);
    if (found == score_.instruments.end()) fail("unknown instrument '" + name + "'");
    return &found->second;
  }

  // Reads the unsigned number at `at`, or returns -1 when there is none.
  static long long readNumber(const std::string& text, std::size_t& at) {
    std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    // -1 cannot be confused with a value that was read, as signs are not accepted here. Callers
    // use it to tell a missing number from 0.
    if (at == start) return -1;
    long long value = 0;
    std::from_chars(text.data() + start, text.data() + at, value);
    return value;
  }

  long long readSigned(const std::string& text, std::size_t& at) {
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long long value = readNumber(text, at);
    if (value < 0) fail("a number is missing");
    return negative ? -value : value;
  }

  // A length: a divisor of the whole note, then dots. Without a number the default length is
  // used (with any dots added to it).
  int readLength(const std::string& text, std::size_t& at, int fallback) {
    long long n = readNumber(text, at);
    int ticks = fallback;
    if (n >= 0) {
      // Only divisors that split the whole note into whole ticks are allowed, so positions stay
      // exact integers and notes do not drift off the bar lines.
      if (n < 1 || n > 64 || kWholeTicks % n != 0)
        fail("unusable note length " + std::to_string(n));
      ticks = static_cast<int>(kWholeTicks / n);
    }
    // Each dot adds half of the previous addition: 48 ticks with two dots become 48 + 24 + 12 =
    // 84.
    int add = ticks;
    while (at < text.size() && text[at] == '.') {
      ++at;
      add /= 2;
      ticks += add;
    }
    return ticks;
  }

  // Signs add up, so "c++" is two semitones higher. They come before the length, as in "c+8".
  int readAccidentals(const std::string& text, std::size_t& at) {
    int shift = 0;
    while (at < text.size()) {
      if (text[at] == '+' || text[at] == '#')
        shift += 1;
      else if (text[at] == '-')
        shift -= 1;
      else
        break;
      ++at;
    }
    return shift;
  }

  // Semitones above c, or -1 for anything that is not a note letter. Matches lower case only.
  static int letterSemitone(char c) {
    switch (c) {
      case 'c':
        return 0;
      case 'd':
        return 2;
      case 'e':
        return 4;
      case 'f':
        return 5;
      case 'g':
        return 7;
      case 'a':
        return 9;
      case 'b':
        return 11;
      default:
        return -1;
    }
  }

  double pitchOf(const Voice& voice, int octave, int semitone) const {
    // Puts c of octave 4 at 60 and the a above it at 69, the pitch the renderer tunes to 440 Hz.
    // Track and score transposition add up.
    return 12.0 * (octave + 1) + semitone + voice.transpose + score_.transpose;
  }

  void addNote(Voice& voice, std::vector<double> pitches, int ticks, double slide) {
    if (!voice.instrument)
      fail("track '" + voice.trackName + "' plays a note before choosing an instrument");
    if (voice.tie) {
      voice.tie = false;
      // A tie needs the same pitches, no gap in between and no slide on either side, because the
      // earlier note is simply made longer. It keeps its own instrument, volume and pan, whatever
      // was changed since.
      if (voice.lastNote >= 0 && voice.lastEnd == voice.position && slide == 0) {
        Note& previous = score_.notes[static_cast<std::size_t>(voice.lastNote)];
        if (previous.pitches == pitches && previous.slide == 0) {
          voice.position += ticks;
          // Only the last part is shortened by the gate. Two tied notes of 48 ticks at gate 6
          // sound for 96 - 12 = 84 ticks, where separate ones would sound for 36 each.
          previous.gateTicks = voice.position - previous.startTick - ticks * (8 - voice.gate) / 8;
          voice.lastEnd = voice.position;
          return;
        }
      }
      fail("a tie '&' must join two equal notes");
    }
    Note note;
    note.startTick = voice.position;
    // A very short note at a low gate could round down to nothing, so at least one tick remains.
    note.gateTicks = std::max<long long>(1, static_cast<long long>(ticks) * voice.gate / 8);
    note.pitches = std::move(pitches);
    note.slide = slide;
    // The note owns a copy, so it stays complete when the track switches instruments or the reader
    // is gone.
    note.instrument = *voice.instrument;
    note.glideFrom = voice.instrument->glide > 0 ? voice.lastPitch : -1;
    // Volume 12 with a track gain of 0.5 gives 12 / 15 * 0.5 = 0.4.
    note.volume = voice.volume / 15.0 * voice.gain;
    note.pan = voice.pan;
    note.echoSend = voice.echo;
    note.track = voice.track;
    note.index = voice.count++;
    if (score_.loop && note.startTick >= score_.loopTicks)
      fail("track '" + voice.trackName + "' plays beyond the end of the loop");
    // The next glide starts where this note really ends, including its slide. For a chord the
    // first pitch written counts.
    voice.lastPitch = note.pitches.front() + slide;
    voice.position += ticks;
    // The size before the push is the index the new note is about to get.
    voice.lastNote = static_cast<int>(score_.notes.size());
    voice.lastEnd = voice.position;
    voice.lastWasRest = false;
    score_.notes.push_back(std::move(note));
  }

  // Plays text[begin, end). On the last pass of a loop, a ':' at this level ends the pass early.
  void run(const Source& source, std::size_t begin, std::size_t end, Voice& voice, bool lastPass) {
    const std::string& text = source.text;
    std::size_t at = begin;
    while (at < end) {
      line_ = source.lines[at];
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
      ++at;
      if (c == ' ' || c == '\t') continue;
      // Note letters are tested first, so a to g cannot serve as commands.
      if (int semitone = letterSemitone(c); semitone >= 0) {
        semitone += readAccidentals(text, at);
        int ticks = readLength(text, at, voice.length);
        double pitch = pitchOf(voice, voice.octave, semitone);
        double slide = 0;
        if (at < end && text[at] == '~') {
          ++at;
          // Octave marks after '~' hold for the target only and leave the track's octave
          // unchanged. "c~g" slides up 7 semitones and "c~>c" slides up 12.
          int octave = voice.octave;
          while (at < end && (text[at] == '<' || text[at] == '>'))
            octave += text[at++] == '>' ? 1 : -1;
          int target = at < end ? letterSemitone(text[at]) : -1;
          if (target < 0) fail("'~' must be followed by the note to slide to");
          ++at;
          target += readAccidentals(text, at);
          slide = pitchOf(voice, octave, target) - pitch;
        }
        addNote(voice, {pitch}, ticks, slide);
      } else if (c == 'r') {
        if (voice.tie) fail("a tie '&' must join two equal notes");
        voice.position += readLength(text, at, voice.length);
        voice.lastWasRest = true;
        // Forgetting the note makes a following '&' an error, while '^' goes by lastWasRest and
        // lengthens the rest.
        voice.lastNote = -1;
      } else if (c == '{') {
        std::vector<double> pitches;
        // Octave marks inside the braces work on a copy, so the melody continues in its old octave
        // after the chord.
        int octave = voice.octave;
        while (at < end && text[at] != '}') {
          char inner = text[at++];
          if (inner == ' ') continue;
          if (inner == '<' || inner == '>') {
            octave += inner == '>' ? 1 : -1;
            continue;
          }
          int semitone = letterSemitone(inner);
          if (semitone < 0) fail(std::string("unexpected '") + inner + "' in a chord");
          semitone += readAccidentals(text, at);
          pitches.push_back(pitchOf(voice, octave, semitone));
        }
        if (at >= end) fail("a chord '{' is not closed");
        ++at;
        if (pitches.empty()) fail("an empty chord");
        // One length follows the closing brace and holds for all pitches of the chord.
        addNote(voice, pitches, readLength(text, at, voice.length), 0);
      } else if (c == '^') {
        int ticks = readLength(text, at, voice.length);
        // After a rest only the position moves. After a note the gate is also worked out again, in
        // the same way as for a tie, so the silent gap stays at the end of the lengthened note.
        if (voice.lastWasRest) {
          voice.position += ticks;
        } else if (voice.lastNote >= 0 && voice.lastEnd == voice.position) {
          Note& previous = score_.notes[static_cast<std::size_t>(voice.lastNote)];
          voice.position += ticks;
          previous.gateTicks = voice.position - previous.startTick - ticks * (8 - voice.gate) / 8;
          voice.lastEnd = voice.position;
        } else {
          fail("'^' must follow a note or a rest");
        }
      } else if (c == '&') {
        if (voice.lastNote < 0) fail("'&' must follow a note");
        voice.tie = true;
      } else if (c == 'o') {
        long long octave = readNumber(text, at);
        // A missing number arrives as -1 and is rejected by the same range test.
        if (octave < 0 || octave > 8) fail("octave must be 0..8");
        voice.octave = static_cast<int>(octave);
      } else if (c == '<') {
        --voice.octave;
      } else if (c == '>') {
        ++voice.octave;
      } else if (c == 'l') {
        // With dots but no number, the present default is itself lengthened.
        voice.length = readLength(text, at, voice.length);
      } else if (c == 'v') {
        long long volume = readNumber(text, at);
        if (volume < 0 || volume > 15) fail("volume must be 0..15");
        voice.volume = static_cast<int>(volume);
      } else if (c == 'q') {
        long long gate = readNumber(text, at);
        if (gate < 1 || gate > 8) fail("gate must be 1..8");
        voice.gate = static_cast<int>(gate);
      } else if (c == 'k') {
        // Replaces the track's transposition, including one given in its settings, and does not
        // add to it.
        voice.transpose = static_cast<int>(readSigned(text, at));
      } else if (c == 'p') {
        long long pan = readSigned(text, at);
        if (pan < -100 || pan > 100) fail("pan must be -100..100");
        voice.pan = pan / 100.0;
      } else if (c == '@') {
        std::size_t start = at;
        // The name runs on through letters, digits and underscores, so a space must separate it
        // from a following note.
        while (at < end && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
          ++at;
        voice.instrument = findInstrument(text.substr(start, at - start));
      } else if (c == '$') {
        std::size_t start = at;
        while (at < end && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
          ++at;
        std::string name = text.substr(start, at - start);
        auto found = phrases_.find(name);
        if (found == phrases_.end()) fail("unknown phrase '" + name + "'");
        // A phrase that plays itself, directly or through others, ends here with a message instead
        // of using up the stack.
        if (++voice.depth > 32) fail("phrases nest too deeply");
        int line = line_;
        // The phrase works on the same voice, so octave, length and instrument changes inside it
        // carry on afterwards. Passing false keeps a ':' in the phrase from acting on the loop
        // around it.
        run(found->second, 0, found->second.text.size(), voice, false);
        --voice.depth;
        // Inside the phrase line_ followed the phrase's own lines, so errors after it need the
        // caller's line again.
        line_ = line;
      } else if (c == '[') {
        std::size_t inner = at;
        int level = 1;
        // Finds the matching bracket by counting levels, since the repeat count stands behind it
        // and is needed before the first pass.
        while (at < end && level > 0) {
          if (text[at] == '[') ++level;
          if (text[at] == ']') --level;
          ++at;
        }
        if (level != 0) fail("a loop '[' is not closed");
        std::size_t innerEnd = at - 1;
        long long times = readNumber(text, at);
        // Without a number the loop plays twice.
        if (times < 0) times = 2;
        if (times < 1) fail("a loop must play at least once");
        // Every pass reads the text again with the state the previous one left, so "[c>]3" climbs
        // an octave each time. The flag is true on the final pass only: "[c:d]2" plays c d c.
        for (long long pass = 1; pass <= times; ++pass)
          run(source, inner, innerEnd, voice, pass == times);
      } else if (c == ']') {
        fail("']' without '['");
      } else if (c == ':') {
        // Leaves only the innermost loop, because each run knows just its own pass. On earlier
        // passes and outside loops the sign does nothing.
        if (lastPass) return;
      } else if (c == '|') {
        // A bar line takes no time and only checks that the notes so far fill whole bars. The
        // message counts bars from 1, and a fraction shows how far off the position is.
        if (voice.position % score_.barTicks != 0)
          fail("track '" + voice.trackName + "': bar line " +
               std::to_string(voice.position / static_cast<double>(score_.barTicks) + 1) +
               " is not on a bar boundary");
      } else {
        fail(std::string("unexpected '") + c + "'");
      }
    }
  }

  std::string name_;
  int line_ = 0;
  Score score_;
  std::map<std::string, Source> phrases_;
  std::vector<TrackBlock> tracks_;
  Source* current_ = nullptr;
  double loopBars_ = 0;
};

}  // namespace

// Uses a fresh Reader each time, so nothing carries over between scores. The first problem found
// ends the reading with a ScoreError naming the score and the line.
Score parseScore(const std::string& text, const std::string& name) {
  return Reader(name).read(text);
}

}  // namespace synth
