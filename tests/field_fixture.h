// Small map files for the field tests, written into the test's program directory.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "shell/adventure.h"
#include "support/install.h"
#include "support/test_game.h"

namespace field_fixture {

using Route = std::vector<std::pair<int, int>>;  // up to 8 points; the last one repeats

struct Person {
  std::string kind, text1, text2;
  Route route;
};

struct Map {
  int right = 0, left = 0, up = 0, down = 0;
  std::string title = "試しの野原";
  int exitX = 0, exitY = 0;
  std::string monsters = "1,\"1\",\"2\",\"3\",\"4\"";
  std::array<std::array<std::string, 21>, 13> codes;  // [y][x]
  std::vector<std::array<int, 5>> warps;              // x, y, map, arrival x, arrival y
  std::vector<std::array<int, 3>> chests;             // x, y, row of the chest table
  std::vector<Person> people;                         // entry 1, then the entries after the store
  Person store{"0", "", "", {{0, 0}}};
  std::string storeFoods = "0,0,0,0,0,0,0,0";

  Map() {
    for (auto& row : codes) row.fill("0");
  }
  Map& tile(int x, int y, std::string code) {
    codes[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = std::move(code);
    return *this;
  }

  // The map file as UTF-8 lines.
  std::string text() const {
    auto route = [](const Route& r) {
      std::string line;
      for (std::size_t p = 0; p < 8; ++p) {
        auto point = r.empty() ? std::pair<int, int>{0, 0} : r[std::min(p, r.size() - 1)];
        line += (p ? "," : "") + std::to_string(point.first) + "," + std::to_string(point.second);
      }
      return line + "\n";
    };
    auto entry = [&](const Person& p) {
      return "\"" + p.kind + "\",\"" + p.text1 + "\",\"" + p.text2 + "\"\n" + route(p.route);
    };
    std::string out = std::to_string(right) + "," + std::to_string(left) + "," +
                      std::to_string(up) + "," + std::to_string(down) + "\n\"" + title + "\"\n" +
                      std::to_string(exitX) + "," + std::to_string(exitY) + "\n" + monsters + "\n";
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 20; ++x)
        out += (x > 1 ? "," : "") + codes[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      out += "\n";
    }
    for (std::size_t k = 0; k < 4; ++k) {
      std::array<int, 5> w{};
      if (k < warps.size()) w = warps[k];
      out += std::to_string(w[0]) + "," + std::to_string(w[1]) + "," + std::to_string(w[2]) + "," +
             std::to_string(w[3]) + "," + std::to_string(w[4]) + "\n";
    }
    for (std::size_t j = 0; j < 6; ++j) {
      std::array<int, 3> c{};
      if (j < chests.size()) c = chests[j];
      out += std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "\n";
    }
    out += entry(people.empty() ? Person{"0", "", "", {}} : people[0]);
    out += "\"" + store.kind + "\"," + storeFoods + "\n" + route(store.route);
    for (std::size_t i = 1; i < people.size(); ++i) out += entry(people[i]);
    return out;
  }

  void writeTo(testing_support::TempInstall& install, int number) const {
    install.writeData("MAP1/MAP" + std::to_string(number) + ".DAT", text());
  }
};

// A game past its title screen, on a fixture map.
struct FieldGame {
  FieldGame() { t.startUp(); }
  // Writes the map and begins an adventure on it with the hero at (x, y).
  void enter(const Map& map, int number, int x, int y) {
    map.writeTo(t.install, number);
    game().mapNo = number;
    game().heroX = x;
    game().heroY = y;
    game().heroLevel = 1;
    game().heroMode = 1;
    shell::beginAdventure(game(), 2);
  }
  world::Game& game() { return t.game; }
  world::Rpgw& rpgw() { return t.rpgw(); }
  testing_support::TestGame t;
};

}  // namespace field_fixture
