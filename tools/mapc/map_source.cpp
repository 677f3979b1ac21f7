#include "map_source.h"

#include <cctype>
#include <sstream>

#include "base/cp932.h"
#include "base/data_error.h"
#include "maps/tiles.h"
#include "world/person_kinds.h"

namespace mapc {

namespace {

// The words of a source line; a double-quoted text is one word, kept with its quotes, and a '#'
// outside quotes begins a comment.
std::vector<std::string> splitWords(const std::string& line, const std::string& file, int number) {
  // A quote also ends a plain word, so ab"cd" gives the two words ab and "cd". A '#' is looked for
  // only where a word would begin, so a#b stays one word.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      auto close = line.find('"', i + 1);
      if (close == std::string::npos)
        throw base::DataError(file, number, "a text lacks its closing double quote");
      // Both quotes stay in the word, so text() can tell a quoted text from a bare word, and an
      // empty text still counts as a word.
      out.push_back(line.substr(i, close - i + 1));
      i = close + 1;
    } else {
      std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
             line[i] != '"')
        ++i;
      out.push_back(line.substr(start, i - start));
    }
  }
  return out;
}

// A cursor over the lines of one source. next() and rawLine() advance the same index, so picture
// rows taken with rawLine() are not seen again by next(). The value readers such as number() and
// text() work on the words of the line next() last stopped at and report errors through fail().
class Parser {
 public:
  Parser(const std::string& utf8, std::string file) : file_(std::move(file)) {
    std::istringstream in(utf8);
    std::string line;
    while (std::getline(in, line)) {
      // Files with CR LF ends leave a CR here. The trimming of picture rows removes only blanks
      // and tabs, so a CR left in place would make a row of 20 characters count as 21.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw base::DataError(file_, line_, problem);
  }

  // Moves to the next line that holds at least one word, passing over blank and comment lines. At
  // the end it returns false and line_ stays at the last line read, which is where a later fail()
  // then points.
  bool next() {
    while (index_ < lines_.size()) {
      line_ = static_cast<int>(index_) + 1;
      raw_ = lines_[index_++];
      words_ = splitWords(raw_, file_, line_);
      if (!words_.empty()) return true;
    }
    return false;
  }
  // The next line as it stands, for the rows of the map picture.
  std::string rawLine() {
    if (index_ >= lines_.size())
      fail("expected 12 rows of the map picture, found the end of the file");
    // Leaves raw_ and words_ alone, so the words of the "rows" line stay valid while the picture
    // is read. Nothing is skipped or split here: a blank line counts as a row, and '#' does not
    // begin a comment.
    line_ = static_cast<int>(index_) + 1;
    return lines_[index_++];
  }
  bool indented() const { return !raw_.empty() && (raw_[0] == ' ' || raw_[0] == '\t'); }
  const std::vector<std::string>& words() const { return words_; }
  int line() const { return line_; }

  // n counts the keyword too: expectCount(2) asks for the keyword and one value.
  void expectCount(std::size_t n) const {
    if (words_.size() != n) {
      fail("expected " + std::to_string(n - 1) + " values after \"" + words_[0] + "\", found " +
           std::to_string(words_.size() - 1));
    }
  }
  int number(std::size_t k, int low, int high) const {
    const std::string& w = words_.at(k);
    std::size_t used = 0;
    int value = 0;
    try {
      value = std::stoi(w, &used);
    } catch (const std::exception&) {
      // Text that is no number and a number too big for int both land here. With used at 0 they
      // fail the length test below and are reported as "expected a number".
      used = 0;
    }
    // stoi stops at the first character it cannot use. For "12x" it reports 2 characters used out
    // of 3, and the word is refused instead of being read as 12.
    if (used != w.size() || w.empty()) fail("expected a number, found \"" + w + "\"");
    if (value < low || value > high) {
      fail("expected a number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", found " + w);
    }
    return value;
  }
  Text text(std::size_t k) const {
    const std::string& w = words_.at(k);
    // splitWords has already made sure that a word beginning with a quote also ends with one, so
    // cutting one character from each end is enough; "" gives an empty text.
    if (w.size() < 2 || w.front() != '"') fail("expected a text in double quotes, found " + w);
    return base::fromUtf8(w.substr(1, w.size() - 2));
  }
  Point point(const std::string& w) const {
    auto comma = w.find(',');
    if (comma == std::string::npos) fail("expected a square x,y, found \"" + w + "\"");
    // The whole part must be a number within 1 to high. A second comma is caught here as well: in
    // "3,4,5" the second part is "4,5", of which stoi uses only one character.
    auto part = [&](const std::string& p, int high) {
      std::size_t used = 0;
      int v = -1;
      try {
        v = std::stoi(p, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (p.empty() || used != p.size() || v < 1 || v > high)
        fail("expected a square on the map, found \"" + w + "\"");
      return v;
    };
    return {part(w.substr(0, comma), 20), part(w.substr(comma + 1), 12)};
  }

 private:
  std::string file_;
  std::vector<std::string> lines_;
  // Index from zero of the next line to read, while line_ counts from one and names the line
  // already read.
  std::size_t index_ = 0;
  int line_ = 0;
  std::string raw_;
  std::vector<std::string> words_;
};

// Takes one "tile" line, from the shared legend or from a map. Words after the code are not looked
// at, and a character already in the legend gets the new code.
void addLegend(const Parser& p, Legend& legend) {
  if (p.words().size() < 3) p.fail("expected \"tile CHARACTER CODE name\"");
  const std::string& key = p.words()[1];
  if (key.size() != 1 || key[0] == '#' || key[0] == '"')
    p.fail("expected one character for the tile, found \"" + key + "\"");
  const std::string& code = p.words()[2];
  // Digits are checked before stoi, which would throw its own exception on a letter and accept a
  // sign.
  for (char c : code) {
    if (c < '0' || c > '9') p.fail("expected a tile code of digits, found \"" + code + "\"");
  }
  if (code.empty() || std::stoi(code) > maps::highestTileCode)
    p.fail("expected a tile code from 0 to " + std::to_string(maps::highestTileCode) + ", found " +
           code);
  // The code is kept as the text written in the source, leading zeros included, and goes into the
  // map file in that form.
  legend[key[0]] = base::fromUtf8(code);
}

// A route: its first square, then squares or moves (R L U D one square, "." stay) up to eight
// points; the points not given stay where the last one is.
std::array<Point, 8> parseRoute(const Parser& p) {
  std::vector<Point> points;
  for (std::size_t k = 1; k < p.words().size(); ++k) {
    const std::string& w = p.words()[k];
    // A comma marks a square; a word without one is read as a string of moves, each starting from
    // the last point. "3,4 RRLL" gives 3,4 then 4,4 then 5,4 then 4,4 then 3,4, and three more 3,4
    // fill it up to eight.
    if (w.find(',') != std::string::npos) {
      points.push_back(p.point(w));
      continue;
    }
    for (char move : w) {
      if (points.empty()) p.fail("a route begins with its first square");
      Point q = points.back();
      switch (move) {
        case 'R':
          ++q.x;
          break;
        case 'L':
          --q.x;
          break;
        // y counts rows from the top of the picture, so up lowers it.
        case 'U':
          --q.y;
          break;
        case 'D':
          ++q.y;
          break;
        case '.':
          break;
        default:
          p.fail(std::string("expected a move R, L, U, D or ., found '") + move + "'");
      }
      if (q.x < 1 || q.x > 20 || q.y < 1 || q.y > 12) p.fail("the route walks off the map");
      points.push_back(q);
    }
  }
  if (points.empty()) p.fail("a route needs at least its first square");
  if (points.size() > 8)
    p.fail("a route has at most 8 points, found " + std::to_string(points.size()));
  while (points.size() < 8) points.push_back(points.back());
  std::array<Point, 8> route;
  for (int i = 0; i < 8; ++i)
    route[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(i)];
  // People walk one square at a time, and after the eighth point comes the first.
  for (int i = 0; i < 8; ++i) {
    // The modulo pairs the eighth point with the first, so a route must end on or beside its
    // start. "3,4 RR" is refused: it rests at 5,4, two squares from 3,4.
    Point a = route[static_cast<std::size_t>(i)], b = route[static_cast<std::size_t>((i + 1) % 8)];
    // The sum is 0 for staying and 1 for a straight step; a diagonal step gives 2 and is refused.
    if (std::abs(a.x - b.x) + std::abs(a.y - b.y) > 1) {
      p.fail("route point " + std::to_string((i + 1) % 8 + 1) + " is not one square from point " +
             std::to_string(i + 1));
    }
  }
  return route;
}

// How many lines of fourteen characters a text takes in the message window.
std::size_t pieces(const Text& t) {
  // Rounds up: 14 characters take one line, 15 take two. An empty text still counts as one line.
  return t.empty() ? 1 : (t.size() + 13) / 14;
}

void checkPerson(const Person& person, bool isStore, const std::string& file) {
  if (person.route[0].x == 0) throw base::DataError(file, person.line, "the person has no route");
  // The kind was read as a whole number of the table's range.
  const auto kind = static_cast<int>(base::numericValue(person.kind));
  bool plainTalk = !isStore && world::talks(world::personRole(kind));
  bool marked = !person.text1.empty() && (person.text1[0] == U'?' || person.text1[0] == U'/');
  // The message window shows about nine lines: two pages of two lines, each with a blank under it.
  if (plainTalk && !marked && pieces(person.text1) + pieces(person.text2) > 4) {
    throw base::DataError(file, person.line,
                          "the two texts take more than four lines of 14 characters");
  }
}

}  // namespace

Legend parseLegend(const std::string& utf8, const std::string& fileName) {
  Parser p(utf8, fileName);
  Legend legend;
  while (p.next()) {
    if (p.words()[0] != "tile") p.fail("expected only \"tile\" lines in the legend");
    addLegend(p, legend);
  }
  return legend;
}

MapSource parseMapSource(const std::string& utf8, const std::string& fileName, Legend legend) {
  Parser p(utf8, fileName);
  MapSource map;
  bool haveRows = false;
  std::vector<std::string> rows;
  std::vector<int> rowLines;
  Person* person = nullptr;
  bool personIsStore = false;
  int count = 0;

  while (p.next()) {
    const auto& w = p.words();
    const std::string& key = w[0];
    if (p.indented() && person) {
      if (key == "text1") {
        p.expectCount(2);
        person->text1 = p.text(1);
      } else if (key == "text2") {
        p.expectCount(2);
        person->text2 = p.text(1);
      } else if (key == "route") {
        person->route = parseRoute(p);
      } else if (key == "foods" && personIsStore) {
        p.expectCount(9);
        for (int k = 0; k < 8; ++k)
          person->foods[static_cast<std::size_t>(k)] =
              p.number(static_cast<std::size_t>(k) + 1, 0, 31);
      } else {
        p.fail("expected text1, text2, route" + std::string(personIsStore ? " or foods" : "") +
               " under a person, found \"" + key + "\"");
      }
      continue;
    }
    person = nullptr;
    if (key == "map") {
      p.expectCount(2);
      map.number = p.number(1, 0, 32767);
    } else if (key == "title") {
      p.expectCount(2);
      map.title = p.text(1);
    } else if (key == "neighbours") {
      p.expectCount(9);
      for (std::size_t k = 1; k < 9; k += 2) {
        int n = p.number(k + 1, 0, 32767);
        if (w[k] == "right")
          map.right = n;
        else if (w[k] == "left")
          map.left = n;
        else if (w[k] == "up")
          map.up = n;
        else if (w[k] == "down")
          map.down = n;
        else
          p.fail("expected right, left, up or down, found \"" + w[k] + "\"");
      }
    } else if (key == "edge-exit") {
      p.expectCount(3);
      map.edgeExit = {p.number(1, 0, 20), p.number(2, 0, 12)};
    } else if (key == "monsters") {
      // "monsters off" may still name the slots: the last master's hall keeps his monster in
      // slot 4 for his own fight while no monster is met by walking there.
      bool off = w.size() >= 2 && w[1] == "off";
      std::size_t first = off ? 2 : 1;
      if (!off || w.size() > 2) {
        p.expectCount(first + 4);
        for (int s = 0; s < 4; ++s) {
          map.monsters[static_cast<std::size_t>(s)] =
              base::numText(p.number(first + static_cast<std::size_t>(s), 1, 99));
        }
      }
      map.monstersOn = off ? 0 : 1;
    } else if (key == "tile") {
      addLegend(p, legend);
    } else if (key == "rows") {
      p.expectCount(1);
      for (int y = 0; y < 12; ++y) {
        std::string row = p.rawLine();
        auto first = row.find_first_not_of(" \t");
        auto last = row.find_last_not_of(" \t");
        row = first == std::string::npos ? "" : row.substr(first, last - first + 1);
        if (row.size() != 20)
          p.fail("expected a row of 20 characters, found " + std::to_string(row.size()));
        rows.push_back(row);
        rowLines.push_back(p.line());
      }
      haveRows = true;
    } else if (key == "warp") {
      // warp X Y to MAP X Y
      p.expectCount(7);
      if (w[3] != "to") p.fail("expected \"warp X Y to MAP X Y\"");
      if (map.warps.size() == 4) p.fail("a map has at most 4 warps");
      map.warps.push_back({{p.number(1, 1, 20), p.number(2, 1, 12)},
                           {p.number(5, 0, 20), p.number(6, 0, 12)},
                           p.number(4, 0, 32767)});
    } else if (key == "chest") {
      // chest X Y row R
      p.expectCount(5);
      if (w[3] != "row") p.fail("expected \"chest X Y row R\"");
      if (map.chests.size() == 6) p.fail("a map has at most 6 chests");
      map.chests.push_back({{p.number(1, 1, 20), p.number(2, 1, 12)}, p.number(4, 1, 100)});
    } else if (key == "person" || key == "store") {
      p.expectCount(2);
      if (++count > 4) p.fail("a map has at most 4 people");
      Person fresh;
      fresh.kind = base::fromUtf8(w[1]);
      fresh.line = p.line();
      double kind = base::numericValue(fresh.kind);
      if (kind < 1 || kind > world::highestPersonKind ||
          base::numText(static_cast<int>(kind)) != fresh.kind) {
        p.fail("expected a person kind from 1 to " + std::to_string(world::highestPersonKind) +
               ", found " + w[1]);
      }
      personIsStore = key == "store";
      if (personIsStore) {
        if (map.store) p.fail("a map has one store");
        map.store = fresh;
        person = &*map.store;
      } else if (!map.first) {
        map.first = fresh;
        person = &*map.first;
      } else {
        map.others.push_back(fresh);
        person = &map.others.back();
      }
    } else {
      p.fail(
          "expected map, title, neighbours, edge-exit, monsters, tile, rows, warp, chest, person "
          "or store, found \"" +
          key + "\"");
    }
  }
  if (map.number < 0) p.fail("the source names no map number (\"map N\")");
  if (!haveRows) p.fail("the source has no map picture (\"rows\")");
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 20; ++x) {
      char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      auto code = legend.find(c);
      if (code == legend.end()) {
        throw base::DataError(fileName, rowLines[static_cast<std::size_t>(y)],
                              std::string("'") + c + "' is not in the legend");
      }
      map.tiles[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = code->second;
    }
  }
  if (map.first) checkPerson(*map.first, false, fileName);
  if (map.store) checkPerson(*map.store, true, fileName);
  for (const Person& other : map.others) checkPerson(other, false, fileName);
  return map;
}

// Builds the file as Text and encodes it once at the end. The records carry no labels, so their
// order and number give them their meaning; changing either shifts what follows.
std::string mapFileBytes(const MapSource& map) {
  Text out;
  // Joins the fields with commas and ends the line. It adds no quotes, so text fields must pass
  // through quoted() first.
  auto record = [&](std::initializer_list<Text> fields) {
    bool firstField = true;
    for (const Text& f : fields) {
      if (!firstField) out += U',';
      out += f;
      firstField = false;
    }
    out += U"\r\n";
  };
  auto num = [](int n) {
    std::string s = std::to_string(n);
    return Text(s.begin(), s.end());
  };
  auto quoted = [](const Text& t) { return U"\"" + t + U"\""; };
  auto route = [&](const std::array<Point, 8>& r) {
    Text line;
    for (int i = 0; i < 8; ++i) {
      if (i) line += U',';
      line += num(r[static_cast<std::size_t>(i)].x) + U"," + num(r[static_cast<std::size_t>(i)].y);
    }
    out += line + U"\r\n";
  };

  record({num(map.right), num(map.left), num(map.up), num(map.down)});
  record({quoted(map.title)});
  record({num(map.edgeExit.x), num(map.edgeExit.y)});
  record({num(map.monstersOn), quoted(map.monsters[0]), quoted(map.monsters[1]),
          quoted(map.monsters[2]), quoted(map.monsters[3])});
  for (const auto& row : map.tiles) {
    Text line;
    for (int x = 0; x < 20; ++x) {
      if (x) line += U',';
      line += row[static_cast<std::size_t>(x)];
    }
    out += line + U"\r\n";
  }
  // Always writes four warp records. An unused one is all zeros, which a real warp cannot be,
  // since its own square starts at 1,1.
  for (std::size_t k = 0; k < 4; ++k) {
    if (k < map.warps.size()) {
      const Warp& w = map.warps[k];
      record({num(w.at.x), num(w.at.y), num(w.map), num(w.arrival.x), num(w.arrival.y)});
    } else {
      record({U"0", U"0", U"0", U"0", U"0"});
    }
  }
  // Likewise six chest records, so the person entries begin at the same line in every map file.
  for (std::size_t j = 0; j < 6; ++j) {
    if (j < map.chests.size()) {
      const Chest& c = map.chests[j];
      record({num(c.at.x), num(c.at.y), num(c.row)});
    } else {
      record({U"0", U"0", U"0"});
    }
  }
  // Stands in for a missing first person or store, so that the other entries keep their places. A
  // source cannot give kind 0, so the entry cannot be mistaken for a real person.
  const Person none{U"0", U"", U"", {}, {}, 0};
  const Person& first = map.first ? *map.first : none;
  record({quoted(first.kind), quoted(first.text1), quoted(first.text2)});
  route(first.route);
  const Person& store = map.store ? *map.store : none;
  // The store's record has eight goods numbers where the other people have their two texts.
  Text storeLine = quoted(store.kind);
  for (int f : store.foods) storeLine += U"," + num(f);
  out += storeLine + U"\r\n";
  route(store.route);
  // These come last and get no filler: a map without further people ends after the store's route.
  for (const Person& other : map.others) {
    record({quoted(other.kind), quoted(other.text1), quoted(other.text2)});
    route(other.route);
  }
  return base::encodeCp932(out, "MAP" + std::to_string(map.number) + ".DAT");
}

}  // namespace mapc
