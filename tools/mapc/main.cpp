// mapc: compiles the readable map sources in maps/ into the map files the game reads.
//
//   mapc [--check PROGRAM_DIR] MAPS_DIR OUT_DIR
//
// reads MAPS_DIR/legend.txt and every MAPS_DIR/*.map, writes OUT_DIR/MAP<n>.DAT for each and
// removes the MAP files of OUT_DIR that no source makes any more. With --check it then checks the
// world of PROGRAM_DIR (its MAP1, GRA1 and DATA1). Errors go to stderr as "file line n: problem";
// the exit status is 1 when there was one.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/data_error.h"
#include "base/files.h"
#include "common/cli11_command_line.h"
#include "map_source.h"
#include "maps/world_check.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
  std::string why;
  auto content = base::readWholeFile(path, &why);
  if (!content) throw base::DataError(path.string(), 0, why);
  return *content;
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw base::DataError(path.string(), 0, "cannot be written");
}

int compile(const fs::path& sources, const fs::path& out) {
  fs::path legendFile = sources / "legend.txt";
  mapc::Legend legend;
  if (fs::exists(legendFile)) legend = mapc::parseLegend(readAll(legendFile), "maps/legend.txt");

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sources))
    if (entry.path().extension() == ".map") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  std::map<int, std::string> made;
  int errors = 0;
  for (const fs::path& file : files) {
    std::string shown = "maps/" + file.filename().string();
    try {
      mapc::MapSource map = mapc::parseMapSource(readAll(file), shown, legend);
      if (made.count(map.number)) {
        throw base::DataError(
            shown, 0, "map " + std::to_string(map.number) + " is also made by " + made[map.number]);
      }
      made[map.number] = shown;
      fs::create_directories(out);
      writeAll(out / ("MAP" + std::to_string(map.number) + ".DAT"), mapc::mapFileBytes(map));
    } catch (const base::DataError& e) {
      std::cerr << e.what() << "\n";
      ++errors;
    }
  }
  if (errors) return 1;

  static const std::regex mapFile("MAP([0-9]+)\\.DAT", std::regex::icase);
  for (const auto& entry : fs::directory_iterator(out)) {
    std::smatch m;
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, mapFile) && !made.count(std::stoi(m[1].str())))
      fs::remove(entry.path());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App line("Compiles the readable map sources of MAPS_DIR into the map files of OUT_DIR.",
                "mapc");
  std::string check, mapsDir, outDir;
  line.add_option("--check", check, "then check the world of the game's data in PROGRAM_DIR")
      ->type_name("PROGRAM_DIR");
  line.add_option("MAPS_DIR", mapsDir, "the map sources (legend.txt and *.map)");
  line.add_option("OUT_DIR", outDir, "the folder of the MAP<n>.DAT files");
  if (auto status = tools::readCommandLine(line, argc, argv)) return *status;
  if (outDir.empty()) {
    std::cerr << "mapc: takes MAPS_DIR OUT_DIR\nTry 'mapc --help'.\n";
    return 2;
  }
  try {
    if (int status = compile(mapsDir, outDir); status != 0) return status;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  if (!check.empty()) {
    auto problems = maps::checkWorld(check);
    for (const auto& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) return 1;
  }
  return 0;
}
