// What the shipped monsters tell a pupil: no problem is asked twice in a folder, a remark names
// the slip its answer comes from, a story's mistakes are numbers a pupil would believe, and the
// texts speak as a junior-high book does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "base/records.h"
#include "battle/monster_file.h"
#include "checker/folder_check.h"
#include "world/problem_tables.h"

namespace {

using base::Text;

const std::filesystem::path kData = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data";

struct Answer {
  Text code;
  bool right;
  Text remark;
};

struct Problem {
  std::string where;  // "MON12/MON21.DAT problem 4"
  int monster;
  Text head, body;  // the formula and text of each part, "|" between
  Text headText, bodyText;
  Text shape;  // the four parts' shapes as the checker sees them, "|" between
  std::vector<Answer> answers;
};

std::vector<Problem> folder(const std::string& name) {
  std::vector<Problem> out;
  for (int n = 1; n <= 34; ++n) {
    const std::string file = "MON" + std::to_string(n) + ".DAT";
    world::ProblemTables t;
    base::RecordReader in = base::RecordReader::open(kData / name, file);
    battle::readMonsterRecords(t, 1, in);
    for (int p = 1; p <= 10; ++p) {
      Problem pr{name + "/" + file + " problem " + std::to_string(p),
                 n,
                 t.problemHead[1][p][1] + U"|" + t.problemHead[1][p][2],
                 t.problemBody[1][p][1] + U"|" + t.problemBody[1][p][2],
                 t.problemHead[1][p][2],
                 t.problemBody[1][p][2],
                 checker::shapeOf(t.problemHead[1][p][1], true) + U"|" +
                     checker::shapeOf(t.problemHead[1][p][2], false) + U"|" +
                     checker::shapeOf(t.problemBody[1][p][1], true) + U"|" +
                     checker::shapeOf(t.problemBody[1][p][2], false),
                 {}};
      for (int e = 1; e < t.answerCount[1][p]; ++e)
        pr.answers.push_back(
            {t.answerCode[1][p][e], t.answerDamage[1][p][e] == -1, t.answerRemark[1][p][e]});
      out.push_back(pr);
    }
  }
  return out;
}

const Problem& find(const std::vector<Problem>& all, const std::string& where) {
  for (const auto& p : all)
    if (p.where == where) return p;
  throw std::runtime_error("no " + where);
}

bool holds(const Text& text, const char32_t* part) {
  return text.find(part) != Text::npos;
}

TEST(MonsterContent, NoProblemIsAskedTwiceInAFolder) {
  for (const std::string name : {"MON11", "MON12", "MON13"}) {
    std::map<Text, std::string> first;
    for (const auto& p : folder(name)) {
      auto [at, fresh] = first.emplace(p.head + U"#" + p.body, p.where);
      if (!fresh) ADD_FAILURE() << p.where << " repeats " << at->second;
    }
  }
}

// Each of these mistakes once had a remark naming a slip it does not come from.
TEST(MonsterContent, ARemarkNamesTheSlipItsAnswerComesFrom) {
  struct Case {
    const char* folder;
    const char* where;
    const char32_t* code;
    const char32_t* remark;  // a piece of the remark the code must have
  };
  const Case cases[] = {
      // 2(x+2)2j expanded as 2x2j+8x+4 leaves x2j-5x+2=0.
      {"MON13", "MON13/MON34.DAT problem 10", U"x=k2k5pr17rk", U"定数項の4にも2を"},
      // The 1 on the right not multiplied by 6 leaves x2j-5x-7=0.
      {"MON13", "MON13/MON34.DAT problem 10", U"x=k2k5pr53rk", U"右辺の1にも6を"},
      // (2y)2j read as 2y2j: 6x/(2y2j)*2y2j.
      {"MON12", "MON12/MON18.DAT problem 8", U"6x", U"係数にもかかる"},
      // 3/√3 taken as 3√3: 1-√3+3√3.
      {"MON13", "MON13/MON26.DAT problem 8", U"1+2r3r", U"3√3ではなく√3"},
  };
  for (const auto& c : cases) {
    const auto all = folder(c.folder);
    const Problem& p = find(all, c.where);
    bool listed = false;
    for (const auto& a : p.answers)
      if (a.code == c.code) {
        listed = true;
        EXPECT_TRUE(holds(a.remark, c.remark)) << c.where << ": " << base::toUtf8(a.remark);
      }
    EXPECT_TRUE(listed) << c.where << " lists no " << base::toUtf8(c.code);
  }
  // 360 for a pentagon's interior sum is the exterior sum, whatever 180×(5-3) also gives.
  for (const auto& p : folder("MON12"))
    if (holds(p.body, U"|五角形の内角の和は"))
      for (const auto& a : p.answers) {
        if (a.code == U"360") {
          EXPECT_TRUE(holds(a.remark, U"外角の和")) << p.where;
        }
      }
}

// A story counts people, animals, coins or money: a negative count is a slip no pupil writes.
TEST(MonsterContent, AStorysMistakesAreCountsAPupilWouldBelieve) {
  int stories = 0;
  for (const auto& p : folder("MON12")) {
    if (!holds(p.head, U"とする。")) continue;
    ++stories;
    for (const auto& a : p.answers) {
      if (!a.right) {
        EXPECT_EQ(a.code.find(U'-'), Text::npos) << p.where << ": " << base::toUtf8(a.code);
      }
    }
  }
  EXPECT_GE(stories, 20);
}

// A remark that names no slip ("check it again") teaches nothing; the monsters 7..34 are drawn
// with the slip behind each mistake.
TEST(MonsterContent, EveryRemarkOfADrawnMonsterNamesItsSlip) {
  const char32_t* vague[] = {U"もう一度代入して確かめよう", U"答えが負の数になることはない",
                             U"もとの式に代入して検算だ", U"比例定数の符号に注意しよう",
                             U"比例定数x×yの符号に注意しよう"};
  for (const std::string name : {"MON11", "MON12", "MON13"})
    for (const auto& p : folder(name)) {
      if (p.monster < 7) continue;
      for (const auto& a : p.answers)
        for (const char32_t* v : vague) {
          EXPECT_FALSE(holds(a.remark, v)) << p.where << ": " << base::toUtf8(a.remark);
        }
    }
}

// A drawn calculation lists the slips of its own steps (the order of operations, powers, the rule
// of signs, a bracket summed with the wrong sign), never a remark on the sign alone.
TEST(MonsterContent, ACalculationNeverListsARemarkOnTheSignAlone) {
  int generic = 0;
  for (const auto& p : folder("MON11")) {
    if (p.monster < 7) continue;
    for (const auto& a : p.answers)
      for (const char32_t* sign : {U"符号をもう一度確かめよう。", U"答えの符号が逆だぞ。",
                                   U"絶対値は合っている。符号に注意。"})
        if (a.remark == sign) ++generic;
  }
  EXPECT_EQ(generic, 0);
}

// The answer with its sign turned: "x=-(k3k1k)" for "x=k3k1k"; nothing for a list or a brace.
std::optional<Text> negated(const Text& code) {
  if (code.find_first_of(U",[") != Text::npos) return std::nullopt;
  const auto eq = code.find(U'=');
  return eq == Text::npos ? U"-(" + code + U")"
                          : code.substr(0, eq + 1) + U"-(" + code.substr(eq + 1) + U")";
}

// A pupil who turns the sign of the whole answer has made a slip of some step: a wrong answer
// that is the right one negated says which ("3x=-12の両辺を3でわると、x=-4だ。", "負の数が1個あるか
// ら、…"), never only that a sign is wrong or that terms change their sign when moved.
TEST(MonsterContent, AnAnswerOfTheWrongSignNamesTheStepItComesFrom) {
  const char32_t* vague[] = {U"符号をよく見よう。絶対値は合っている。",
                             U"負の数がいくつあるかで符号が決まるぞ。",
                             U"移項すると符号が変わるぞ。",
                             U"両辺を係数でわるとき、符号に注意しよう。",
                             U"符号をもう一度確かめよう。",
                             U"答えの符号が逆だぞ。",
                             U"絶対値は合っている。符号に注意。",
                             U"符号に気をつけよう。"};
  int turned = 0;
  for (const auto& p : folder("MON11"))
    for (const auto& a : p.answers) {
      if (a.right) continue;
      bool isTurned = false;
      for (const auto& r : p.answers)
        if (const auto n = r.right ? negated(r.code) : std::nullopt)
          isTurned = isTurned ||
                     (answers::equalInValue(*n, a.code) && !answers::equalInValue(r.code, a.code));
      if (!isTurned) continue;
      ++turned;
      for (const char32_t* v : vague) {
        EXPECT_NE(a.remark, Text(v)) << p.where << ": " << base::toUtf8(a.code);
      }
      EXPECT_FALSE(a.remark.size() >= 5 && a.remark.ends_with(U"符号に注意。"))
          << p.where << ": " << base::toUtf8(a.remark);
    }
  EXPECT_GE(turned, 10);
}

// "左辺の+5を移項すると-5になるぞ。" names a term the equation shows on that side, and the
// listed solution is the one that term moved with its sign kept gives.
TEST(MonsterContent, AMovedTermNamedInARemarkStandsInTheEquation) {
  int named = 0;
  for (const auto& p : folder("MON11")) {
    Text formula = p.body.substr(0, p.body.find(U'|'));
    std::erase(formula, U'\r');
    const auto eq = formula.find(U'=');
    if (eq == Text::npos) continue;
    for (const auto& a : p.answers) {
      for (const auto& [side, at] : {std::pair{U"左辺の", 0}, std::pair{U"右辺の", 1}}) {
        if (a.remark.rfind(side, 0) != 0 || !holds(a.remark, U"を移項すると")) continue;
        Text term = a.remark.substr(3, a.remark.find(U"を移項") - 3);
        Text shown = at == 0 ? formula.substr(0, eq) : formula.substr(eq + 1);
        Text other = at == 0 ? formula.substr(eq + 1) : formula.substr(0, eq);
        if (term[0] == U'+' && !shown.empty() && shown[0] != U'-') shown = U"+" + shown;
        const auto found = shown.find(term);
        EXPECT_NE(found, Text::npos) << p.where << ": " << base::toUtf8(a.remark);
        if (found == Text::npos) continue;
        ++named;
        // The term taken across as it stands: the equation the pupil then solves.
        Text kept = shown.substr(0, found) + shown.substr(found + term.size());
        if (!kept.empty() && kept[0] == U'+') kept.erase(0, 1);
        other += term;
        const Text slipped = at == 0 ? (kept.empty() ? U"0" : kept) + U"=" + other
                                     : other + U"=" + (kept.empty() ? U"0" : kept);
        const answers::Parsed read = answers::read(slipped);
        ASSERT_TRUE(read) << base::toUtf8(slipped);
        const auto solved = answers::exactSolutions(*read.tree, nullptr);
        ASSERT_TRUE(solved && solved->values.size() == 1) << base::toUtf8(slipped);
        EXPECT_TRUE(
            answers::equalInValue(Text(1, solved->letter) + U"=" + solved->values[0], a.code))
            << p.where << ": " << base::toUtf8(a.code) << " is not what " << base::toUtf8(slipped)
            << " gives";
      }
    }
  }
  EXPECT_GE(named, 5);
}

// No monster asks more than three problems of one shape, by the checker's measure of a shape.
TEST(MonsterContent, AMonsterAsksAtMostThreeProblemsOfOneShape) {
  const auto shape = [](const Text& formula) { return checker::shapeOf(formula, true); };
  EXPECT_EQ(shape(U"(2x+1)(x+3)"), shape(U"(x-4)(x+5)"));
  EXPECT_EQ(shape(U"r18r*r8r"), shape(U"3r2r*2r6r"));
  EXPECT_NE(shape(U"x2j-5x+3=0"), shape(U"x2j+3=5x"));
  for (const std::string name : {"MON11", "MON12", "MON13"}) {
    std::map<std::pair<int, Text>, int> shapes;
    for (const auto& p : folder(name)) ++shapes[{p.monster, p.shape}];
    for (const auto& [shape, count] : shapes)
      EXPECT_LE(count, checker::mostOfOneShape)
          << name << "/MON" << shape.first << ": " << base::toUtf8(shape.second);
  }
}

TEST(MonsterContent, TextsSpeakAsAJuniorHighBookDoes) {
  for (const std::string name : {"MON11", "MON12", "MON13"})
    for (const auto& p : folder(name)) {
      // One counter for cranes and tortoises together.
      EXPECT_FALSE(holds(p.body, U"つるとかめが合わせて")) << p.where;
      // A fraction in a text is written in words, 「x=-2分の1のとき」: a slash belongs to answer
      // code.
      for (const Text* part : {&p.headText, &p.bodyText}) {
        for (std::size_t i = part->find(U'/'); i != Text::npos; i = part->find(U'/', i + 1)) {
          EXPECT_FALSE(i > 0 && (*part)[i - 1] >= U'0' && (*part)[i - 1] <= U'9')
              << p.where << ": " << base::toUtf8(*part);
        }
      }
    }
  // The villagers speak to a pupil who learns 数学.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "maps")) {
    std::ifstream in(entry.path());
    std::stringstream source;
    source << in.rdbuf();
    EXPECT_EQ(source.str().find("算数"), std::string::npos) << entry.path().filename();
  }
}

}  // namespace
