// The 中級 problems stay within the second year of middle school and teach by their mistakes:
// no inequality to solve, at least two foreseen mistakes per problem, remarks in plain text, and
// no monster asks more than two problems of one shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/records.h"
#include "battle/monster_file.h"
#include "world/problem_tables.h"

namespace {

using base::Text;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Letters that stand for operands in answer code: digits and the keypad's letters.
bool isOperand(char32_t c) {
  return isDigit(c) || Text(U"xyabc)").find(c) != Text::npos;
}

// Whether a remark shows raw answer code ("r16r", "x2j", "2xm6") instead of plain text.
bool holdsAnswerCode(const Text& remark) {
  for (std::size_t i = 0; i < remark.size(); ++i) {
    if (Text(U"jkrnmpq").find(remark[i]) == Text::npos) continue;
    const bool before = i > 0 && isOperand(remark[i - 1]);
    const bool after = i + 1 < remark.size() && isOperand(remark[i + 1]);
    if (before || after) return true;
  }
  return false;
}

// Whether code holds a fraction over 1 (k1kxk), which is not a finished answer. A fraction is
// k denominator k numerator k, so its opening k stands where no operand ends.
bool overOne(const Text& code) {
  for (std::size_t i = code.find(U"k1k"); i != Text::npos; i = code.find(U"k1k", i + 1))
    if (i == 0 || !isOperand(code[i - 1])) return true;
  return false;
}

// What a problem looks like with its numbers left out: numbers (and the kanji number of a
// polygon) become N.
Text shapeOf(const Text& part) {
  static const Text kanji = U"一二三四五六七八九十";
  Text out;
  for (std::size_t i = 0; i < part.size();) {
    std::size_t j = i;
    if (isDigit(part[i])) {
      while (j < part.size() && (isDigit(part[j]) || part[j] == U'.')) ++j;
      out += U'N';
    } else if (kanji.find(part[i]) != Text::npos) {
      while (j < part.size() && kanji.find(part[j]) != Text::npos) ++j;
      out += part.compare(j, 2, U"角形") == 0 ? Text(U"N") : part.substr(i, j - i);
    } else {
      out += part[j++];
    }
    i = j;
  }
  return out;
}

struct Finding {
  std::string where;
  std::string what;
};

std::vector<Finding> auditMiddleFolder(const std::filesystem::path& dir) {
  std::vector<Finding> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    world::ProblemTables t;
    base::RecordReader in = base::RecordReader::open(dir, name);
    battle::readMonsterRecords(t, 1, in);
    std::map<Text, int> shapes;
    for (int p = 1; p <= 10; ++p) {
      const std::string where = name + " problem " + std::to_string(p);
      const auto& head = t.problemHead[1][p];
      const auto& body = t.problemBody[1][p];
      for (const Text& part : {head[1], head[2], body[1], body[2]})
        if (part.find(U"不等式") != Text::npos)
          found.push_back({where, "asks about an inequality"});
      for (const Text& formula : {head[1], body[1]})
        if (formula.find_first_of(U"<>nm") != Text::npos)
          found.push_back({where, "an inequality in the formula " + base::toUtf8(formula)});
      int mistakes = 0;
      for (int e = 1; e < t.answerCount[1][p]; ++e) {
        const Text& code = t.answerCode[1][p][e];
        if (t.answerDamage[1][p][e] != -1)
          ++mistakes;
        else if (overOne(code))
          found.push_back({where, "the unfinished " + base::toUtf8(code) + " is taken as right"});
        if (holdsAnswerCode(t.answerRemark[1][p][e]))
          found.push_back(
              {where, "answer code in the remark " + base::toUtf8(t.answerRemark[1][p][e])});
      }
      if (mistakes < 2) found.push_back({where, "foresees fewer than two mistakes"});
      const Text shape = shapeOf(head[1] + U"|" + head[2] + U"|" + body[1] + U"|" + body[2]);
      if (++shapes[shape] == 3) found.push_back({where, "the third problem of one shape"});
    }
  }
  return found;
}

TEST(MonsterData, TheMiddleProblemsStayInTheirYearAndTeachByTheirMistakes) {
  const auto found =
      auditMiddleFolder(std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data" / "MON12");
  for (const auto& f : found) ADD_FAILURE() << f.where << ": " << f.what;
}

TEST(MonsterData, TheMiddleAuditSeesRawCodeAndSharedShapes) {
  struct Case {
    const char32_t* remark;
    bool raw;
  };
  const Case remarks[] = {
      {U"r16rはもっと簡単になる", true},     {U"2x-2m4だから2xm6だ。", true},
      {U"x2jの係数は1-2だ。", true},         {U"√16はもっと簡単になる", false},
      {U"xの2乗の係数は1-2で-1だ。", false}, {U"内角の和は180×(n-2)で求めよう。", false},
      {U"n-2=4だから、n=4+2だ。", false},
  };
  for (const auto& c : remarks)
    EXPECT_EQ(holdsAnswerCode(c.remark), c.raw) << base::toUtf8(c.remark);

  EXPECT_EQ(shapeOf(U"y=2x-1[3x+y=14"), shapeOf(U"y=2x-9[3x+y=16"));
  EXPECT_NE(shapeOf(U"y=2x-1[3x+y=14"), shapeOf(U"y=2x+7[3x+y=-3"));
  EXPECT_EQ(shapeOf(U"五角形の内角の和は何度か"), shapeOf(U"十二角形の内角の和は何度か"));
  EXPECT_NE(shapeOf(U"五角形の内角の和は何度か"), shapeOf(U"正五角形の1つの内角は何度か"));
  EXPECT_EQ(shapeOf(U"三つの角"), U"三つの角");
}

}  // namespace
