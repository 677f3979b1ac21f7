// synth: renders text scores into wave files.
//
//   synth SCORE OUT.wav        one score to one file
//   synth -d DIR SCORE...      each score to DIR/<score name>.wav
//   synth --levels SCORE       how loud each track comes out (dBFS), nothing written
//   synth --notes SCORE        every note: bar, beat, track and pitches, nothing written
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "common/cli11_command_line.h"
#include "render.h"
#include "score.h"
#include "wav_writer.h"

namespace {

std::string readWhole(const std::filesystem::path& path) {
  std::string why;
  auto text = base::readWholeFile(path, &why);
  if (!text) throw std::runtime_error(path.string() + ": " + why);
  return *text;
}

synth::Score readScore(const std::filesystem::path& score) {
  return synth::parseScore(readWhole(score), score.filename().string());
}

void renderFile(const std::filesystem::path& score, const std::filesystem::path& out) {
  std::string bytes = synth::wavBytes(synth::render(readScore(score)));
  // Written beside the target first, so that a failed run never leaves half a file in its place.
  std::filesystem::path temporary = out;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, out);
}

void printLevels(const synth::Score& score) {
  synth::Audio audio = synth::render(score, true);
  for (const auto& level : audio.levels)
    std::printf("%-10s rms %6.1f dB  peak %6.1f dB\n", level.name.c_str(), level.rmsDb,
                level.peakDb);
}

std::string pitchName(double pitch) {
  static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  long p = std::lround(pitch);
  return names[((p % 12) + 12) % 12] + std::to_string(p / 12 - 1);
}

void printNotes(const synth::Score& score) {
  const double beatTicks = synth::kWholeTicks / 4.0;
  for (const auto& note : score.notes) {
    long long bar = note.startTick / score.barTicks + 1;
    double beat = static_cast<double>(note.startTick % score.barTicks) / beatTicks + 1;
    std::printf("%4lld %6.3f %-10s %6.3f", bar, beat,
                score.trackNames[static_cast<std::size_t>(note.track)].c_str(),
                static_cast<double>(note.gateTicks) / beatTicks);
    for (double pitch : note.pitches) std::printf(" %s", pitchName(pitch).c_str());
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App line(
      "Renders text scores into wave files: one SCORE to OUT.wav, or with -d each score "
      "to DIR/<score name>.wav.",
      "synth");
  std::string dir;
  bool levels = false, notes = false;
  std::vector<std::string> files;
  line.add_option("-d", dir, "render each SCORE into DIR")->type_name("DIR");
  line.add_flag("--levels", levels, "print how loud each track of SCORE comes out, write nothing");
  line.add_flag("--notes", notes, "print every note of SCORE, write nothing");
  line.add_option("FILE", files, "SCORE OUT.wav, or the scores")->type_name("");
  if (auto status = tools::readCommandLine(line, argc, argv)) return *status;
  auto wrong = [](const std::string& what) {
    std::cerr << "synth: " << what << "\nTry 'synth --help'.\n";
    return 2;
  };
  if (files.empty()) return wrong("takes SCORE OUT.wav, or -d DIR SCORE...");
  try {
    if (!dir.empty()) {
      std::filesystem::create_directories(dir);
      for (const std::filesystem::path score : files)
        renderFile(score, std::filesystem::path(dir) / (score.stem().string() + ".wav"));
      return 0;
    }
    if (levels || notes) {
      if (files.size() != 1) return wrong("--levels and --notes take one SCORE");
      const auto score = readScore(files[0]);
      levels ? printLevels(score) : printNotes(score);
      return 0;
    }
    if (files.size() != 2) return wrong("takes SCORE OUT.wav");
    renderFile(files[0], files[1]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
  }
}
