// The judge's verdicts as values: every kind of attempt against one problem, the hero's fall
// whatever the verdict, and the lines that report damage and rewards.
#include <gtest/gtest.h>

#include "battle/judge.h"
#include "world/game_state.h"

namespace {

using base::Text;
using battle::Attempt;
using battle::Outcome;
using battle::Verdict;

// Problem 3 of slot 2: 7 points for an unknown answer, 5 experience and 12 gold. Entry 3 repeats
// the right answer with a damage and is never reached; entry 6 lies beyond the answers compared.
world::GameState heroBeforeTheMonster(int heroHp) {
  world::GameState game;
  game.heroName = U"たろう";
  game.heroHp = static_cast<world::I2>(heroHp);
  game.monsterSlot = 2;
  game.problemSet = 3;
  auto& t = game.problems;
  // Slot and problem differ on purpose for the checks: swapped indices would read a different
  // place in the tables.
  const int s = 2, p = 3;
  t.wrongDamage[s][p] = 7;
  t.expReward[s][p] = 5;
  t.goldReward[s][p] = 12;
  // The count is the last entry compared: x=0 at entry 5 is met below, while y=1 at entry 6 is
  // not, although it is filled in and marked right.
  t.answerCount[s][p] = 5;
  // Only -1 means right. The -2 of entry 4 is a wrong answer whose negative damage adds hit
  // points.
  const struct {
    const char32_t* code;
    int damage;
    const char32_t* remark;
  } entries[] = {{U"x=3", -1, U"right you are"},  {U"x=12", 4, U"don't multiply"},
                 {U"x=3", 9, U"never reached"},   {U"x=-1", -2, U"a kind mistake"},
                 {U"x=0", 12345, U"a cruel one"}, {U"y=1", -1, U"not compared"}};
  int e = 0;
  for (const auto& entry : entries) {
    ++e;
    t.answerCode[s][p][e] = entry.code;
    t.answerDamage[s][p][e] = static_cast<std::int16_t>(entry.damage);
    t.answerRemark[s][p][e] = entry.remark;
  }
  return game;
}

// Builds the expected verdict by position, so the arguments must keep the order of Verdict's
// members. The listed entry and the kind of match are not set here, and the test below does not
// compare them.
Verdict verdict(Text effect, Text remark, Text result, int damage, int experience, int gold,
                Outcome outcome) {
  return Verdict{
      std::move(effect), std::move(remark), std::move(result), damage, experience, gold, outcome};
}

// Runs the attempts on a hero with 20 hit points, enough to survive 7 or 4 but not 12345. Unknown
// answers, time up and a failed flight share the problem's damage of 7; giving no answer costs
// nothing.
TEST(Judge, EachAttemptGetsItsVerdict) {
  // Numbers in the result line take four columns, padded with spaces. The line drops the sign, so
  // -2 shows as 2, and keeps the last four digits, so 12345 shows as 2345, while the verdict's
  // damage stays -2 or 12345.
  const Text hurt7 = U"たろうは   7の精神的ダメ－ジを受けた！";
  const struct {
    const char* what;
    Attempt attempt;
    Text typed;
    Verdict expected;
  } cases[] = {
      {"right", Attempt::answered, U"x=3",
       verdict(U"3", U"right you are", U"たろうは   5の経験値と、  12ｺﾞｰﾙﾄﾞを手に入れた！", 0, 5,
               12, Outcome::won)},
      {"listed wrong", Attempt::answered, U"x=12",
       verdict(U"1", U"don't multiply", U"たろうは   4の精神的ダメ－ジを受けた！", 4, 0, 0,
               Outcome::goesOn)},
      {"listed wrong that heals", Attempt::answered, U"x=-1",
       verdict(U"1", U"a kind mistake", U"たろうは   2の精神的ダメ－ジを受けた！", -2, 0, 0,
               Outcome::goesOn)},
      {"listed wrong of five digits", Attempt::answered, U"x=0",
       verdict(U"1", U"a cruel one", U"たろうは2345の精神的ダメ－ジを受けた！", 12345, 0, 0,
               Outcome::lost)},
      {"unknown", Attempt::answered, U"x = 3",
       verdict(U"24", U"残念だがまちがってるぞ！！", hurt7, 7, 0, 0, Outcome::goesOn)},
      {"listed beyond the count", Attempt::answered, U"y=1",
       verdict(U"24", U"残念だがまちがってるぞ！！", hurt7, 7, 0, 0, Outcome::goesOn)},
      {"no answer", Attempt::noAnswer, U"",
       verdict(U"20", U"なにをやっているんだ！！", U"ちゃんと答えろよ", 0, 0, 0, Outcome::goesOn)},
      {"time up", Attempt::timeUp, U"",
       verdict(U"23", U"まだできないのかよ！！", hurt7, 7, 0, 0, Outcome::goesOn)},
      {"failed flight", Attempt::failedFlight, U"",
       verdict(U"22", U"逃げられるわけないだろう！！", hurt7, 7, 0, 0, Outcome::goesOn)},
      // Only an answered attempt looks at the typed text.
      {"time up over a right answer", Attempt::timeUp, U"x=3",
       verdict(U"23", U"まだできないのかよ！！", hurt7, 7, 0, 0, Outcome::goesOn)},
  };
  // One state serves all the cases, which works because a judgement leaves no trace for the next
  // one.
  const world::GameState game = heroBeforeTheMonster(20);
  for (const auto& c : cases) {
    const Verdict v = battle::judge(game, c.attempt, c.typed);
    EXPECT_EQ(v.effect, c.expected.effect) << c.what;
    EXPECT_EQ(v.remark, c.expected.remark) << c.what;
    EXPECT_EQ(v.result, c.expected.result) << c.what;
    EXPECT_EQ(v.damage, c.expected.damage) << c.what;
    EXPECT_EQ(v.experience, c.expected.experience) << c.what;
    EXPECT_EQ(v.gold, c.expected.gold) << c.what;
    EXPECT_EQ(v.outcome, c.expected.outcome) << c.what;
  }
  // Judging changes nothing: the battle window carries the verdict out.
  EXPECT_EQ(game.heroHp, 20);
  EXPECT_EQ(game.heroExp, 0);
  EXPECT_EQ(game.heroGold, 0);
}

// Pins the edge: 7 less 7 is 0 and a fall, 8 less 7 is 1 and the fight goes on. The fall is
// decided on the remaining hit points after the answer is judged, so it can override a win. In the
// last case 32767 plus 2 wraps to -32767.
TEST(Judge, TheHeroFallsWhenTheDamageTakesHisLastHitPoint) {
  const struct {
    int heroHp;
    Attempt attempt;
    Text typed;
    Outcome expected;
  } cases[] = {
      {7, Attempt::answered, U"x=2", Outcome::lost},
      {8, Attempt::answered, U"x=2", Outcome::goesOn},
      {4, Attempt::answered, U"x=12", Outcome::lost},
      {7, Attempt::timeUp, U"", Outcome::lost},
      {7, Attempt::failedFlight, U"", Outcome::lost},
      {1, Attempt::noAnswer, U"", Outcome::goesOn},
      {1, Attempt::answered, U"x=3", Outcome::won},
      // A hero already at nothing loses even a won fight.
      {0, Attempt::answered, U"x=3", Outcome::lost},
      // A healing mistake past the 16-bit top wraps round to a fall.
      {32767, Attempt::answered, U"x=-1", Outcome::lost},
  };
  for (const auto& c : cases) {
    // The hero's hit points vary, so each case needs its own state.
    const auto v = battle::judge(heroBeforeTheMonster(c.heroHp), c.attempt, c.typed);
    EXPECT_EQ(v.outcome, c.expected) << c.heroHp << " " << base::toUtf8(c.typed);
  }
  // The result stops at 0 instead of going below, as 3 less 7 shows, and negative damage is added:
  // 10 becomes 12.
  EXPECT_EQ(battle::hitPointsAfter(20, 7), 13);
  EXPECT_EQ(battle::hitPointsAfter(7, 7), 0);
  EXPECT_EQ(battle::hitPointsAfter(3, 7), 0);
  EXPECT_EQ(battle::hitPointsAfter(10, -2), 12);
}

// A lone carriage return counts as nothing typed. With a formula before it, the return makes no
// difference to the kind of attempt.
TEST(Judge, AnEmptyFormulaIsNoAnswer) {
  EXPECT_EQ(battle::attemptOf(U"\r"), Attempt::noAnswer);
  EXPECT_EQ(battle::attemptOf(U"x=3"), Attempt::answered);
  EXPECT_EQ(battle::attemptOf(U"x=3\r"), Attempt::answered);
}

}  // namespace
