// mirukadora-bot: plays the game from the title screen to the ending, as a player would, to show
// that the world can be finished at a difficulty. A world that cannot be finished ends it with
// status 1 and the place where the bot got stuck.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "bot/options.h"
#include "bot/player.h"
#include "services/class_setting.h"

namespace {

namespace fs = std::filesystem;

// Where the game's data lies: beside the program in a build folder, or in the installed tree's
// share folder.
fs::path programFolder(const char* argv0) {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0);
  const fs::path beside = self.parent_path();
  if (fs::is_directory(beside / "DATA1", error)) return beside;
  return (beside / MIRUKADORA_INSTALLED_DATA).lexically_normal();
}

// A copy of the program's data to play on, so that the shipped slots are never written. The
// music is not needed: the bot hears nothing.
fs::path copyOfData(const fs::path& from) {
  std::string pattern = (fs::temp_directory_path() / "mirukadora-bot-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  fs::path to = pattern;
  for (const char* folder : {"DATA1", "MAP1", "MON11", "MON12", "MON13", "GRA1"}) {
    if (!fs::exists(from / folder)) {
      throw std::runtime_error("no " + std::string(folder) + " folder in " + from.string());
    }
    fs::copy(from / folder, to / folder, fs::copy_options::recursive);
  }
  fs::create_directory(to / "MCI");
  return to;
}

const char* levelName(int level) {
  return level == 1 ? "初級" : level == 2 ? "中級" : "上級";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bot::Parsed parsed = bot::parseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "mirukadora-bot: " << parsed.error << "\nTry 'mirukadora-bot --help'.\n";
    return 2;
  }
  if (!parsed.answer.empty()) {
    std::cout << parsed.answer;
    return 0;
  }
  const bot::Options& options = parsed.options;
  fs::path temporary;
  int status = 0;
  try {
    fs::path dir = options.dataDir;
    if (dir.empty()) temporary = dir = copyOfData(programFolder(argv[0]));
    if (!options.classFile.empty()) services::useClassSettingFile(options.classFile);
    bot::Player player(options, fs::absolute(dir).string() + "/");
    bot::Summary s = player.play();
    std::printf(
        "the ending is reached at %s (seed %llu)\n"
        "steps %ld, maps entered %d, battles %d, answers %d, wrong answers %d, defeats %d\n"
        "meals %d, food bought %d, nights at inns %d, "
        "level %d, gold %ld, crests %d, saves %d, ending lines read %d, CPU time %.3f s\n",
        levelName(options.level), options.seed, s.steps, s.mapsEntered, s.battles, s.answers,
        s.wrongAnswers, s.defeats, s.meals, s.foodBought, s.innNights, s.level, s.gold, s.crests,
        s.saves, s.endingLinesRead, s.cpuSeconds);
  } catch (const bot::Stuck& stuck) {
    std::cerr << "mirukadora-bot: " << stuck.what() << "\n";
    status = 1;
  } catch (const base::DataError& error) {
    std::cerr << "mirukadora-bot: " << error.what() << "\n";  // what() names the file and line
    status = 1;
  } catch (const std::exception& error) {
    std::cerr << "mirukadora-bot: " << error.what() << "\n";
    status = 1;
  }
  if (!temporary.empty()) {
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
  }
  return status;
}
