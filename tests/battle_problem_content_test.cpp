// What the 初級 (中1) and 上級 (中3) monsters ask: every problem foresees at least two mistakes, a
// monster's ten problems are not all one drill, the remarks read as plain text, and the problems
// keep to their school year.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/records.h"
#include "battle/monster_file.h"
#include "world/problem_tables.h"

namespace {

using base::Text;

struct Answer {
  Text code;
  int damage = 0;
  Text remark;
};

struct Problem {
  std::string where;  // MON13/MON4.DAT problem 1
  Text headText, headFormula, bodyText, bodyFormula;
  std::vector<Answer> answers;
};

std::vector<Problem> folder(const char* dir) {
  const std::filesystem::path path = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data" / dir;
  std::vector<Problem> out;
  for (int n = 1; n <= 34; ++n) {
    const std::string name = "MON" + std::to_string(n) + ".DAT";
    world::ProblemTables t;
    base::RecordReader in = base::RecordReader::open(path, name);
    battle::readMonsterRecords(t, 1, in);
    for (int p = 1; p <= 10; ++p) {
      Problem pr;
      pr.where = std::string(dir) + "/" + name + " problem " + std::to_string(p);
      pr.headFormula = t.problemHead[1][p][1];
      pr.headText = t.problemHead[1][p][2];
      pr.bodyFormula = t.problemBody[1][p][1];
      pr.bodyText = t.problemBody[1][p][2];
      // The judge compares entries 1..answerCount; the entry of the end line stays empty.
      for (int e = 1; e <= t.answerCount[1][p]; ++e)
        if (!t.answerCode[1][p][e].empty())
          pr.answers.push_back(
              {t.answerCode[1][p][e], t.answerDamage[1][p][e], t.answerRemark[1][p][e]});
      out.push_back(pr);
    }
  }
  return out;
}

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// The shape of a problem: its wording and formula with every number made one mark, so that
// (-3)2j and (-5)2j, or x2j-5x+6 and x2j-7x+10, are the same drill.
Text shape(const Problem& p) {
  Text s = p.headText + U"|" + p.headFormula + U"|" + p.bodyText + U"|";
  const Text formula = p.bodyFormula;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    if (isDigit(formula[i])) {
      while (i + 1 < formula.size() && (isDigit(formula[i + 1]) || formula[i + 1] == U'.')) ++i;
      s += U'#';
    } else {
      s += formula[i];
    }
  }
  return s;
}

// A remark holding answer code the way the keypad writes it (r16r, 2j, k3k2k, pr3r) instead of
// the text a pupil reads (√16, 2乗, 2/3, ±√3).
bool holdsAnswerCode(const Text& remark) {
  for (std::size_t i = 0; i + 1 < remark.size(); ++i) {
    const char32_t c = remark[i], next = remark[i + 1];
    if (isDigit(c) && next == U'j') return true;
    if ((c == U'r' || c == U'k' || c == U'p') && (isDigit(next) || next == U'r')) return true;
  }
  return false;
}

std::set<char32_t> letters(const Text& code) {
  std::set<char32_t> out;
  for (char32_t c : code)
    if (c == U'x' || c == U'y' || c == U'a' || c == U'b' || c == U'c') out.insert(c);
  return out;
}

bool hasRelation(const Text& code) {
  return code.find_first_of(U"=<>nm") != Text::npos;
}

const char* const kFolders[] = {"MON11", "MON13"};

TEST(ProblemContent, TheHelpersTellDrillsAndAnswerCodeApart) {
  Problem a, b, c;
  a.headText = b.headText = c.headText = U"次の計算をしなさい。";
  a.bodyFormula = U"(-3)2j";
  b.bodyFormula = U"(-15)2j";
  c.bodyFormula = U"-32j";
  EXPECT_EQ(shape(a), shape(b));
  EXPECT_NE(shape(a), shape(c));
  const struct {
    const char32_t* remark;
    bool code;
  } remarks[] = {
      {U"r16rはもっと簡単になる。", true}, {U"x2j=3だからx=pr3rだ。", true},
      {U"分母のk3k2kを見よう。", true},    {U"√16はもっと簡単になる。4だ。", false},
      {U"x2乗=3だから、x=±√3だ。", false}, {U"-(3の2乗)は-9だ。", false},
      {U"b2乗-4acは4+16=20だ。", false},
  };
  for (const auto& r : remarks)
    EXPECT_EQ(holdsAnswerCode(r.remark), r.code) << base::toUtf8(r.remark);
}

TEST(ProblemContent, EveryProblemForeseesTwoMistakesWithRemarksInPlainText) {
  for (const char* dir : kFolders)
    for (const Problem& p : folder(dir)) {
      SCOPED_TRACE(p.where);
      int known = 0;
      for (const Answer& a : p.answers) {
        if (a.damage != -1) ++known;
        EXPECT_FALSE(holdsAnswerCode(a.remark)) << base::toUtf8(a.remark);
      }
      EXPECT_GE(known, 2);
    }
}

TEST(ProblemContent, NoMonsterAsksMoreThanTwoProblemsOfOneShape) {
  for (const char* dir : kFolders) {
    const std::vector<Problem> all = folder(dir);
    for (std::size_t m = 0; m < all.size(); m += 10) {
      std::map<Text, std::vector<int>> shapes;
      for (int p = 0; p < 10; ++p) shapes[shape(all[m + p])].push_back(p + 1);
      for (const auto& [s, problems] : shapes)
        EXPECT_LE(problems.size(), 2u) << all[m].where << ": " << problems.size()
                                       << " problems of the shape " << base::toUtf8(s);
    }
  }
}

TEST(ProblemContent, TheProblemsKeepToTheirSchoolYear) {
  // 中1 simplifies expressions of one letter; two letters are for 中2 (working out a value at
  // given letters is the exception: "a=2、b=-3のとき").
  for (const Problem& p : folder("MON11")) {
    if (p.bodyFormula.empty() || hasRelation(p.bodyFormula)) continue;
    if (p.headText.find(U"のとき") != Text::npos) continue;
    EXPECT_LE(letters(p.bodyFormula).size(), 1u) << p.where << " " << base::toUtf8(p.bodyFormula);
  }
  // 中3 expands and factors to squares at most, and its quadratic equations have rational
  // coefficients.
  for (const Problem& p : folder("MON13")) {
    SCOPED_TRACE(p.where);
    const auto cubic = [](const Text& code) {
      return code.find(U"3j") != Text::npos || code.find(U"4j") != Text::npos;
    };
    EXPECT_FALSE(cubic(p.bodyFormula)) << base::toUtf8(p.bodyFormula);
    for (const Answer& a : p.answers) {
      if (a.damage == -1) {
        EXPECT_FALSE(cubic(a.code)) << base::toUtf8(a.code);
      }
    }
    if (hasRelation(p.bodyFormula)) {
      EXPECT_EQ(p.bodyFormula.find(U'r'), Text::npos)
          << "a root among the coefficients: " << base::toUtf8(p.bodyFormula);
    }
  }
}

}  // namespace
