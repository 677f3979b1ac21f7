#include "battle/monster_file.h"

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "battle/battle.h"
#include "maps/map_file.h"
#include "services/mastery.h"
#include "world/game.h"

namespace battle {

namespace {

using base::Text;

bool startsWith(const Text& line, char32_t lower) {
  return !line.empty() && (line[0] == lower || line[0] == lower - 32);
}

// A comma can't stand in a field that commas separate, so the files write the first one as q.
Text firstQToComma(Text code) {
  if (auto q = code.find(U'q'); q != Text::npos) code[q] = U',';
  return code;
}

// One part of a problem: g and t lines up to the line that begins with the end letter.
void readPart(base::RecordReader& in, std::array<Text, 3>& part, char32_t endLetter) {
  for (;;) {
    Text line = in.readLine();
    if (startsWith(line, endLetter)) return;
    if (startsWith(line, U'g')) part[1] = firstQToComma(line.substr(1)) + U'\r';
    if (startsWith(line, U't')) part[2] = line.substr(1);
  }
}

// The four numbers are spent on the hero: seconds of a clock that counts down, hit points taken
// off and experience and gold added. None of them may be negative.
void readNumbers(base::RecordReader& in, world::ProblemTables& t, int p, int s) {
  int lineNo = in.line();
  Text line = in.readLine();
  base::RecordReader numbers = base::RecordReader::ofLine(line, in.fileName(), lineNo);
  auto read = [&](const char* what) {
    std::int16_t n = numbers.readI2();
    if (n < 0)
      numbers.fail(std::string("expected ") + what + " from 0 to 32767, found " +
                   std::to_string(n));
    return n;
  };
  try {
    t.timeLimit[s][p] = read("a time limit");
    t.wrongDamage[s][p] = read("a damage");
    t.expReward[s][p] = read("an experience");
    t.goldReward[s][p] = read("a gold reward");
  } catch (const base::DataError& e) {
    throw base::DataError(
        in.fileName(), lineNo,
        "expected the time limit, the damage, the experience and the gold: " + e.problem());
  }
}

// -1 marks the right answer; any other damage comes off the hero's hit points. The damage is a
// whole number as it stands: a field such as "y=4" is no damage 0 but, most likely, a comma of the
// answer that was not written q, so that the answer was cut short before it.
std::int16_t answerDamage(const base::RecordReader& in, int lineNo, const Text& code,
                          const Text& field) {
  const auto from = field.find_first_not_of(U" \t");
  const Text d =
      from == Text::npos ? Text() : field.substr(from, field.find_last_not_of(U" \t") + 1 - from);
  const std::size_t sign = !d.empty() && (d[0] == U'-' || d[0] == U'+') ? 1 : 0;
  bool whole = d.size() > sign && d.size() <= sign + 5;
  bool numeric = true;
  for (std::size_t i = sign; i < d.size(); ++i) {
    whole = whole && d[i] >= U'0' && d[i] <= U'9';
    numeric = numeric && ((d[i] >= U'0' && d[i] <= U'9') || d[i] == U'.');
  }
  const std::int32_t value = whole ? base::wholeValue(d) : 0;
  if (whole && value >= -1 && value <= 32767) return static_cast<std::int16_t>(value);
  std::string problem = "expected -1 for the right answer or a damage from 0 to 32767, found \"" +
                        base::toUtf8(field) + "\"";
  // Only the first q of an answer is a comma, so the hint fits an answer without one.
  if (!numeric && code.find(U'q') == Text::npos) {
    problem += " after the answer \"" + base::toUtf8(code) +
               "\" (a comma inside an answer is written q: \"" + base::toUtf8(code) + "q" +
               base::toUtf8(field) + "\")";
  }
  throw base::DataError(in.fileName(), lineNo, problem);
}

void readAnswers(base::RecordReader& in, world::ProblemTables& t, int p, int s,
                 std::array<int, 11>* lines) {
  const int firstLine = in.line();
  int e = 0;
  bool right = false;
  for (;;) {
    ++e;
    int lineNo = in.line();
    Text line = in.readLine();
    if (line.size() < 5) break;
    if (lines) (*lines)[static_cast<std::size_t>(e)] = lineNo;
    auto first = line.find(U',');
    auto second = first == Text::npos ? Text::npos : line.find(U',', first + 1);
    if (second == Text::npos) {
      throw base::DataError(in.fileName(), lineNo,
                            std::string("expected an answer, a comma, the damage, a comma and the "
                                        "remark, found the end of the line after ") +
                                (first == Text::npos ? "the answer" : "the damage"));
    }
    t.answerCode[s][p][e] = firstQToComma(line.substr(0, first));
    // No typed answer is empty, so an empty code could never be matched.
    if (t.answerCode[s][p][e].empty()) {
      throw base::DataError(in.fileName(), lineNo,
                            "expected an answer code before the first comma, found none");
    }
    t.answerDamage[s][p][e] =
        answerDamage(in, lineNo, line.substr(0, first), line.substr(first + 1, second - first - 1));
    t.answerRemark[s][p][e] = line.substr(second + 1);
    right = right || t.answerDamage[s][p][e] == -1;
    if (e == 10) break;
  }
  // A problem that no answer wins can only be fled from, and not every monster lets the hero go.
  if (e == 1) {
    throw base::DataError(in.fileName(), firstLine,
                          "expected an answer line of problem " + std::to_string(p) +
                              " (an answer, a comma, the damage, a comma and the remark), found "
                              "the end of its answers");
  }
  if (!right) {
    throw base::DataError(
        in.fileName(), firstLine,
        "expected a right answer (damage -1) among the answers of problem " + std::to_string(p));
  }
  t.answerCount[s][p] = static_cast<std::int16_t>(e);
}

void clearSlot(world::ProblemTables& t, int s) {
  for (int p = 1; p <= 10; ++p) {
    t.problemHead[s][p] = {};
    t.problemBody[s][p] = {};
    t.timeLimit[s][p] = t.wrongDamage[s][p] = t.expReward[s][p] = t.goldReward[s][p] = 0;
    for (int e = 1; e <= 10; ++e) {
      t.answerCode[s][p][e].clear();
      t.answerRemark[s][p][e].clear();
      t.answerDamage[s][p][e] = 0;
    }
  }
}

}  // namespace

int readMonsterRecords(world::ProblemTables& tables, int slot, base::RecordReader& in,
                       RecordLines* lines) {
  clearSlot(tables, slot);
  tables.monsterName[slot].clear();
  int p = 1;
  for (; !in.atEnd(); ++p) {
    Text line;
    while (!in.atEnd() && !startsWith(line = in.readLine(), U'm')) {
      if (p == 1 && tables.monsterName[slot].empty())
        tables.monsterName[slot] = services::headingTopic(line);
    }
    if (!startsWith(line, U'm')) break;
    if (p > 10) throw base::DataError(in.fileName(), in.line() - 1, "more than ten problems");
    const auto at = static_cast<std::size_t>(p);
    if (lines) lines->start[at] = in.line() - 1;
    readPart(in, tables.problemHead[slot][p], U'p');
    readPart(in, tables.problemBody[slot][p], U'a');
    if (lines) lines->numbers[at] = in.line();
    readNumbers(in, tables, p, slot);
    readAnswers(in, tables, p, slot, lines ? &lines->answers[at] : nullptr);
  }
  return p - 1;
}

void readMonsterFile(world::Game& game, int slot) {
  std::string name = "MON" + std::to_string(game.map.mapMonsters[slot]) + ".DAT";
  // The file that is missing is the map's mistake as much as the folder's: say where it was named.
  if (!base::findFile(game.monDir, name)) {
    throw base::DataError(maps::shownMapFile(game.mapNo), maps::monsterSlotsLine,
                          "monster slot " + std::to_string(slot) + " names monster \"" +
                              std::to_string(game.map.mapMonsters[slot]) + "\", but " +
                              base::displayName(std::filesystem::path(game.monDir) / name) +
                              " is missing");
  }
  base::RecordReader in = base::RecordReader::open(game.monDir, name);
  // The rotation reaches every one of ten problems; an empty one poses nothing, takes nothing
  // and lets the hero go only when the monster's number is below the hero's level.
  int problems = readMonsterRecords(game.problems, slot, in);
  if (problems < 10) {
    throw base::DataError(
        in.fileName(), in.line() - 1,
        "expected ten problems, found " + std::to_string(problems) + " before the end of the file");
  }
}

int nextProblemSet(world::Game& game, int monster) {
  auto& set = game.monsterProblemSet[static_cast<std::size_t>(monster)];
  set = static_cast<std::int16_t>(set + 1);
  if (set > 10) set = 1;
  return set;
}

void loadMonsterFile(world::Game& game, int slot) {
  if (game.map.mapMonsters[slot] == game.loadedMonsters[slot]) return;
  game.loadedMonsters[slot] = game.map.mapMonsters[slot];
  readMonsterFile(game, slot);
}

}  // namespace battle
