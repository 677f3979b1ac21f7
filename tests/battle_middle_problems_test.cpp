// The 中級 problems stay within the second year of middle school and teach by their mistakes:
// no inequality to solve, at least two foreseen mistakes per problem and remarks in plain text
// (the shapes a monster asks are held with the other folders' in the content test).
#include <gtest/gtest.h>

#include <filesystem>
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
    }
  }
  return found;
}

TEST(MonsterData, TheMiddleProblemsStayInTheirYearAndTeachByTheirMistakes) {
  const auto found =
      auditMiddleFolder(std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data" / "MON12");
  for (const auto& f : found) ADD_FAILURE() << f.where << ": " << f.what;
}

TEST(MonsterData, TheMiddleAuditSeesRawCodeInRemarks) {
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
}

}  // namespace
