// The judge reads answers as mathematics once no listed answer is typed character for character:
// a right or known wrong answer typed in another order is met as that answer, one equal in value
// to a right answer but not in its finished form is wrong with its own remark, and every other
// form stays what the problem lists. Each problem below is a shipped one, copied with its answers.
#include <gtest/gtest.h>

#include <vector>

#include "battle/judge.h"
#include "world/game_state.h"

namespace {

using base::Text;
using battle::Match;
using battle::Outcome;

// One row of a problem's answer list. The pointers refer to string literals, so nothing here owns
// or frees text.
struct Listed {
  // Typed notation, not display text. A fraction puts its denominator first: k2k17k is 17/2, the
  // 8.5 of the first problem. r5r is a root, p is plus or minus, x2j is x squared, and [ parts the
  // lines of a brace.
  const char32_t* code;
  // Exactly -1 marks a right answer; the other values in these tables are the points a known slip
  // costs.
  int damage;
  const char32_t* remark;
};

struct Problem {
  const char* source;
  int wrongDamage;
  std::vector<Listed> answers;
  const char32_t* wording = U"次の式を計算しなさい。";
};

// The shipped problems the cases come from (folder/file #problem).
const Problem additionAndSubtraction{"MON11/MON10.DAT #9 2.5*(-4)-(-1.5)",
                                     9,
                                     {{U"-8.5", -1, U"ぐぬぬ、その通りだ。"},
                                      {U"-k2k17k", -1, U"正解！分数でも答えられたな。"},
                                      {U"k2k-17k", -1, U"正解！-は分数の前に書くのがふつうだ。"},
                                      {U"-11.5", 7, U"-(-1.5)は+1.5だ。"},
                                      {U"8.5", 7, U"絶対値は合っている。符号に注意。"}}};
const Problem decimalTerms{"MON11/MON13.DAT #6 0.4x-1.2x+0.5",
                           11,
                           {{U"-0.8x+0.5", -1, U"正解！やるじゃないか。"},
                            {U"0.5-0.8x", -1, U"正解！同じ式だ。"},
                            {U"-k5k4kx+k2k1k", -1, U"正解！同じ式だ。"},
                            {U"-1.6x+0.5", 9, U"0.4-1.2は-0.8だ。"}}};
const Problem linearEquation{"MON11/MON17.DAT #1 6x-7=2x+13",
                             15,
                             {{U"x=5", -1, U"正解！腕を上げたな。"},
                              {U"x=k2k3k", 12, U"-7を移項すると+7だ。"},
                              {U"x=-5", 12, U"移項すると符号が変わるぞ。"}}};
const Problem simultaneous{"MON12/MON15.DAT #1 -x-6y=-25, 5x+y=9",
                           14,
                           {{U"x=1[y=4", -1, U"正解！さすがだな。"},
                            {U"y=4[x=1", -1, U"正解！yから書いてもよい。"},
                            {U"x=4[y=1", 14, U"xとyが入れかわっているぞ。"},
                            {U"x=1[y=-4", 14, U"yの符号を確かめよう。もとの式に代入して検算だ。"},
                            {U"x=-1[y=4", 14, U"xの値は、もう一度代入して確かめよう。"}}};
const Problem inequality{"MON12/MON32.DAT #1 0.3x-1.8>-0.5x-0.1",
                         31,
                         {{U"x>k8k17k", -1, U"正解！やるじゃないか。"},
                          {U"x<k8k17k", 31, U"xの係数が正なら、不等号の向きはそのままだ。"},
                          {U"x>-k8k17k", 31, U"移項するときの符号を確かめよう。"}}};
const Problem rootOfADecimal{"MON13/MON3.DAT #7 r0.09r",
                             4,
                             {{U"0.3", -1, U"その通りだ。まいった！"},
                              {U"0.03", 5, U"0.3の2乗が0.09だ。"},
                              {U"0.9", 5, U"0.9の2乗は0.81だ。"}},
                             U"次の数をルートを使わずに表しなさい。"};
const Problem squareRoots{
    "MON13/MON6.DAT #1 x2j=5",
    5,
    {{U"x=pr5r", -1, U"正解！やるじゃないか。"}, {U"x=r5r", 6, U"マイナスの解も忘れないで。"}}};
const Problem rootOf48{"MON13/MON12.DAT #1 x2j=48",
                       10,
                       {{U"x=p4r3r", -1, U"正解！計算が正確だな。"},
                        {U"x=4r3r", 12, U"マイナスの解も忘れないで。"},
                        {U"x=pr48r", 12, U"まだ簡単にできるぞ。"},
                        {U"x=p24", 12, U"2乗して48だ。"}}};
const Problem shiftedSquare{"MON13/MON12.DAT #5 (x-4)2j=5",
                            10,
                            {{U"x=4pr5r", -1, U"正解！やるじゃないか。"},
                             {U"x=-4pr5r", 12, U"x-4=±√5だから、x=4±√5だ。"},
                             {U"x=4+r5r", 12, U"マイナスの解も忘れないで。"}}};
const Problem expansion{"MON13/MON13.DAT #1 (x+3)(x-3)-(x-1)2j",
                        11,
                        {{U"2x-10", -1, U"くやしいが正解だ！"},
                         {U"-2x-8", 13, U"ひく式は全部の符号が変わるぞ。"},
                         {U"2x2j-2x-8", 13, U"x2乗はひくと消える。"}}};
const Problem quadraticFormula{"MON13/MON16.DAT #1 x2j+3x+1=0",
                               13,
                               {{U"x=k2k-3pr5rk", -1, U"うむ、正しい。"},
                                {U"x=k2k3pr5rk", 15, U"解の公式の-bの符号を確かめよう。"},
                                {U"x=k2k-3pr13rk", 15, U"b2乗-4acは9-4=5だ。"}}};
const Problem commonFactor{"MON13/MON28.DAT #4 2x2j+2x-84",
                           23,
                           {{U"2(x+7)(x-6)", -1, U"その通りだ。まいった！"},
                            {U"2(x-6)(x+7)", -1, U"正解！順番はどちらでもよい。"},
                            {U"2(x2j+x-42)", 27, U"まだ因数分解できるぞ。"},
                            {U"(x+7)(x-6)", 27, U"共通な因数をくくり出すのを忘れたな。"},
                            {U"2(x-7)(x+6)", 27, U"符号が逆だ。展開して確かめよう。"}},
                           U"次の式を因数分解しなさい。"};
const Problem fourthPower{"MON13/MON31.DAT #3 x4j-1",
                          25,
                          {{U"(x2j+1)(x+1)(x-1)", -1, U"正解！やるじゃないか。"},
                           {U"(x2j+1)(x-1)(x+1)", -1, U"正解！順番はどちらでもよい。"},
                           {U"(x+1)(x-1)(x2j+1)", -1, U"正解！順番はどちらでもよい。"},
                           {U"(x-1)(x+1)(x2j+1)", -1, U"正解！それでもよい。"},
                           {U"(x2j+1)(x2j-1)", 30, U"まだ因数分解できるぞ。"},
                           {U"(x+1)2j(x-1)2j", 30, U"展開して確かめよう。"}},
                          U"次の式を因数分解しなさい。"};
const Problem twoRoots{"MON13/MON30.DAT #3 3x2j-5x-2=0",
                       24,
                       {{U"x=2,-k3k1k", -1, U"正解！やるじゃないか。"},
                        {U"x=-k3k1k,2", -1, U"正解！それでもよい。"},
                        {U"x=-2,k3k1k", 28, U"符号をよく確かめよう。"},
                        {U"x=2,-1", 28, U"3x+1=0からxを求めよう。"}}};

const Problem lastMaster{
    "MON12/MON34.DAT #1 -4a-4b+(-4a+4b-9)/2-(5a-4b-7)/6",
    34,
    {{U"k6k-41a-8b-20k", -1, U"その通りだ。まいった！"},
     {U"-k6k41ka-k3k4kb-k3k10k", -1, U"正解！その形でも同じ式だ。"},
     {U"-k3k4kb-k6k41ka-k3k10k", -1, U"正解！その形でも同じ式だ。"},
     {U"k6k-41a-16b-34k", 34, U"分子の-は、ひく式のすべての項にかかるぞ。"},
     {U"-41a-8b-20", 34, U"分母の6を忘れているぞ。分母をはらうのは方程式だけだ。"}}};
const Problem fractionTerms{"MON11/MON31.DAT #7 (x+3)/4-(3x-5)/8-(x-1)/2",
                            22,
                            {{U"k8k-5x+15k", -1, U"見事な計算だ！"},
                             {U"-k8k5kx+k8k15k", -1, U"正解！同じ式だ。"},
                             {U"k8k15-5xk", -1, U"正解！同じ式だ。"},
                             {U"-k8k5x-15k", -1, U"正解！同じ式だ。"},
                             {U"k8k-5x+7k", 22, U"最後の-(x-1)は-x+1だ。"}}};
const Problem firstFactorisation{"MON13/MON2.DAT #1 x2j+5x+6",
                                 5,
                                 {{U"(x+2)(x+3)", -1, U"正解！やるじゃないか。"},
                                  {U"(x-2)(x-3)", 5, U"符号が逆だ。展開して確かめよう。"}},
                                 U"次の式を因数分解しなさい。"};
const Problem firstExpansion{
    "MON13/MON1.DAT #1 (x+3)(x+2)",
    5,
    {{U"x2j+5x+6", -1, U"正解！やるじゃないか。"}, {U"x2j+5x-6", 5, U"符号をよく確かめよう。"}},
    U"次の式を展開しなさい。"};

world::GameState facing(const Problem& problem) {
  world::GameState game;
  game.heroName = U"たろう";
  game.heroHp = 100;
  game.monsterSlot = 1;
  game.problemSet = 1;
  auto& t = game.problems;
  t.wrongDamage[1][1] = static_cast<std::int16_t>(problem.wrongDamage);
  t.expReward[1][1] = 20;
  t.goldReward[1][1] = 30;
  int e = 0;
  for (const Listed& a : problem.answers) {
    ++e;
    t.answerCode[1][1][e] = a.code;
    t.answerDamage[1][1][e] = static_cast<std::int16_t>(a.damage);
    t.answerRemark[1][1][e] = a.remark;
  }
  t.problemHead[1][1][2] = problem.wording;
  t.answerCount[1][1] = static_cast<std::int16_t>(e + 1);  // the answers and their end line
  return game;
}

struct Case {
  const Problem* problem;
  const char32_t* typed;
  int entry;  // the listed answer met, 0 for none
  Match match;
  // The monster's remark to a value in another form, or to an answer met by no listed one.
  std::u32string_view remark = {};
};

void expectVerdicts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.problem->source) + ": typed " + base::toUtf8(c.typed));
    const auto v = battle::judge(facing(*c.problem), battle::Attempt::answered, c.typed);
    EXPECT_EQ(v.entry, c.entry);
    EXPECT_EQ(v.match, c.match);
    if (c.match == Match::none || c.match == Match::valueOnly) {
      EXPECT_EQ(v.effect, U"24");
      EXPECT_EQ(v.damage, c.problem->wrongDamage);
      EXPECT_EQ(v.outcome, Outcome::goesOn);
      const std::u32string_view expected = !c.remark.empty() ? c.remark
                                           : c.match == Match::none ? U"残念だがまちがってるぞ！！"
                                                                    : battle::unfinishedRemark;
      EXPECT_EQ(v.remark, Text(expected));
      continue;
    }
    const Listed& met = c.problem->answers[static_cast<std::size_t>(c.entry - 1)];
    EXPECT_EQ(v.remark, met.remark);
    if (met.damage == -1) {
      EXPECT_EQ(v.effect, U"3");
      EXPECT_EQ(v.outcome, Outcome::won);
      EXPECT_EQ(v.experience, 20);
      EXPECT_EQ(v.gold, 30);
    } else {
      EXPECT_EQ(v.effect, U"1");
      EXPECT_EQ(v.damage, met.damage);
      EXPECT_EQ(v.outcome, Outcome::goesOn);
    }
  }
}

// Exact text has to be sought through the whole list before forms are compared. 0.5-0.8x is also a
// reordering of entry 1, so comparing forms entry by entry first would give 1 instead of 2 and
// hide the second remark.
TEST(JudgeForms, TheListedTextIsMetFirstSoEveryListedRemarkStillShows) {
  expectVerdicts({
      {&decimalTerms, U"0.5-0.8x", 2, Match::exact},
      {&fourthPower, U"(x-1)(x+1)(x2j+1)", 4, Match::exact},
      {&additionAndSubtraction, U"k2k-17k", 3, Match::exact},
      {&rootOf48, U"x=pr48r", 3, Match::exact},
  });
}

// Where several listed answers share a form, the first is expected: (x-6)2(x+7) could be entry 1
// or 2 of its problem and meets 1. The fraction case meets 3, not 1, because reordering does not
// turn 4/5 into 0.8.
TEST(JudgeForms, TermsAndFactorsMayComeInAnyOrderAtEveryLevel) {
  expectVerdicts({
      {&expansion, U"-10+2x", 1, Match::sameForm},
      {&decimalTerms, U"k2k1k-k5k4kx", 3, Match::sameForm},
      {&decimalTerms, U"0.5-x0.8", 1, Match::sameForm},
      {&fourthPower, U"(x-1)(x2j+1)(x+1)", 1, Match::sameForm},
      {&fourthPower, U"(1+x2j)(x+1)(-1+x)", 1, Match::sameForm},
      {&commonFactor, U"(x-6)2(x+7)", 1, Match::sameForm},
      {&commonFactor, U"(x+7)(x-6)2", 1, Match::sameForm},
      // A known slip typed in another order is still that slip, with its remark and damage.
      {&fourthPower, U"(x2j-1)(x2j+1)", 5, Match::sameForm},
      {&commonFactor, U"2(x+x2j-42)", 3, Match::sameForm},
      {&commonFactor, U"(x-6)(x+7)", 4, Match::sameForm},
      {&expansion, U"-8-2x", 2, Match::sameForm},
  });
}

// 17/8<x is read as x>17/8 and meets entry 1, while 17/8>x meets entry 2. The last case covers the
// same range as entry 3, x>-17/8, but reaching it takes a change of signs as well as of sides, so
// it meets nothing.
TEST(JudgeForms, TheSidesOfARelationMayChangePlacesWithTheRelationTurned) {
  expectVerdicts({
      {&linearEquation, U"5=x", 1, Match::sameForm},
      {&linearEquation, U"-5=x", 3, Match::sameForm},
      {&inequality, U"k8k17k<x", 1, Match::sameForm},
      {&inequality, U"k8k17k>x", 2, Match::sameForm},
      {&simultaneous, U"4=y[1=x", 1, Match::sameForm},
      // Turned without turning the relation is another inequality.
      {&inequality, U"k8k17k>-x", 0, Match::none},
  });
}

// The name may be repeated before each solution or written once. In a brace each value stays tied
// to its own letter: y=1[x=4 is entry 3, not a reordering of entry 1, where x is 1 and y is 4.
TEST(JudgeForms, SolutionsAndTheLinesOfABraceMayComeInAnyOrder) {
  expectVerdicts({
      {&twoRoots, U"x=-k3k1k,x=2", 1, Match::sameForm},
      {&twoRoots, U"x=k3k1k,-2", 3, Match::sameForm},
      {&simultaneous, U"y=4[x=-1", 5, Match::sameForm},
      {&simultaneous, U"y=1[x=4", 3, Match::sameForm},
  });
}

// A p is expanded into its plus and minus readings before the solutions are compared, even inside
// a fraction's numerator, as in the quadratic formula. The form must still agree: plus and minus
// root 48 meet the unsimplified entry 3, not the 4r3r of entry 1.
TEST(JudgeForms, PlusOrMinusStandsForBothSolutions) {
  expectVerdicts({
      {&squareRoots, U"x=r5r,-r5r", 1, Match::sameForm},
      {&squareRoots, U"x=-r5r,r5r", 1, Match::sameForm},
      {&squareRoots, U"x=r5r,x=-r5r", 1, Match::sameForm},
      {&shiftedSquare, U"x=4+r5r,4-r5r", 1, Match::sameForm},
      {&shiftedSquare, U"x=4-r5r,x=r5r+4", 1, Match::sameForm},
      {&quadraticFormula, U"x=k2k-3+r5rk,k2k-3-r5rk", 1, Match::sameForm},
      {&rootOf48, U"x=4r3r,-4r3r", 1, Match::sameForm},
      // One of the two is still the slip of the dropped solution.
      {&shiftedSquare, U"x=r5r+4", 3, Match::sameForm},
      {&rootOf48, U"x=r48r,-r48r", 3, Match::sameForm},
  });
}

// k-2k17k meets entry 2, the first of the two listed fractions with that form. With two signs the
// value is +8.5, which equals listed slip 5, yet nothing is met: equality in value is not enough
// to meet a slip.
TEST(JudgeForms, AMinusSignMayStandBeforeAFractionOrOnEitherOfItsParts) {
  expectVerdicts({
      {&additionAndSubtraction, U"k-2k17k", 2, Match::sameForm},
      {&twoRoots, U"x=2,k3k-1k", 1, Match::sameForm},
      {&twoRoots, U"x=k-3k1k,2", 1, Match::sameForm},
      {&decimalTerms, U"k5k-4kx+k2k1k", 3, Match::sameForm},
      {&inequality, U"x>k-8k17k", 3, Match::sameForm},
      // Two minus signs are not one of the three places.
      {&additionAndSubtraction, U"-k-2k17k", 0, Match::none},
  });
}

TEST(JudgeForms, AnUnfinishedFormOfTheRightValueStaysWrongWithItsOwnRemark) {
  expectVerdicts({
      // An unreduced fraction.
      {&additionAndSubtraction, U"-k4k34k", 1, Match::valueOnly},
      {&twoRoots, U"x=2,-k6k2k", 1, Match::valueOnly},
      // A root that can still be simplified.
      {&rootOf48, U"x=pr16rr3r", 1, Match::valueOnly},
      {&squareRoots, U"x=pk2kr20rk", 1, Match::valueOnly},
      // An expansion not finished.
      {&expansion, U"x2j-9-(x2j-2x+1)", 1, Match::valueOnly},
      {&expansion, U"2(x-5)", 1, Match::valueOnly},
      // A factorisation not complete.
      {&commonFactor, U"(2x+14)(x-6)", 1, Match::valueOnly},
      {&fourthPower, U"(x2j+1)(x2j-1)(1)", 1, Match::valueOnly},
      // A minus sign carried into a bracket is a step of working, not a place of the sign.
      {&expansion, U"-(10-2x)", 1, Match::valueOnly},
      {&fractionTerms, U"k8k-(5x-15)+0k", 1, Match::valueOnly},
  });
}

TEST(JudgeForms, TheTextbookWritingsOfACoefficientBracketsSignsAndTimesAreOneForm) {
  using battle::Match;
  expectVerdicts({
      // A fraction's coefficient before the letter or in the numerator, either way round.
      {&lastMaster, U"-k6k41ak-k3k4bk-k3k10k", 2, Match::sameForm},
      {&lastMaster, U"-k3k4bk-k6k41ak-k3k10k", 2, Match::sameForm},
      {&fractionTerms, U"-k8k5xk+k8k15k", 2, Match::sameForm},
      {&fractionTerms, U"k8k-5xk+k8k15k", 2, Match::sameForm},
      {&fractionTerms, U"-k8k5kx+k8k15k", 2, Match::exact},
      {&decimalTerms, U"-k5k4xk+k2k1k", 3, Match::sameForm},
      // A minus before a fraction whose numerator is a bracket; the bracket expanded is the
      // listed first form, a minus carried into it.
      {&fractionTerms, U"k8k-(5x-15)k", 4, Match::sameForm},
      {&fractionTerms, U"-k8k(5x-15)k", 4, Match::sameForm},
      {&fractionTerms, U"k8k(-5x+15)k", 1, Match::sameForm},
      // Brackets that group nothing, ×, and a leading +.
      {&linearEquation, U"x=(5)", 1, Match::sameForm},
      {&linearEquation, U"x=+5", 1, Match::sameForm},
      {&linearEquation, U"(x)=5", 1, Match::sameForm},
      {&decimalTerms, U"+0.5-0.8x", 1, Match::sameForm},
      {&decimalTerms, U"0.5-0.8*x", 1, Match::sameForm},
      {&expansion, U"2*x-(10)", 1, Match::sameForm},
      {&commonFactor, U"2*(x+7)*(x-6)", 1, Match::sameForm},
      // A system's solution on one line is the brace.
      {&simultaneous, U"x=1,y=4", 1, Match::sameForm},
      {&simultaneous, U"y=4,x=1", 1, Match::sameForm},
      {&simultaneous, U"x=4,y=1", 3, Match::sameForm},
      // A slip keeps its form: the coefficient moved is still that slip.
      {&lastMaster, U"-k6k41ak-k6k16bk-k6k34k", 0, Match::none},
      {&fractionTerms, U"-k8k5kx+k8k7k", 0, Match::none},
  });
}

TEST(JudgeForms, TheValueRemarkSaysWhatTheTypedFormLacks) {
  expectVerdicts({
      // A sum where a factorisation is asked: the expansion, or the problem typed back.
      {&firstFactorisation, U"x2j+5x+6", 1, Match::valueOnly, battle::factoriseRemark},
      {&commonFactor, U"2x2j+2x-84", 1, Match::valueOnly, battle::factoriseRemark},
      {&fourthPower, U"(x4j-1)", 1, Match::valueOnly, battle::factoriseRemark},
      // A product left unfinished is no sum: it is to be taken further.
      {&commonFactor, U"(2x+14)(x-6)", 1, Match::valueOnly},
      // Brackets left where an expansion is asked.
      {&firstExpansion, U"(x+2)(x+3)", 1, Match::valueOnly, battle::expandRemark},
      {&firstExpansion, U"x2j+3x+2x+6", 1, Match::valueOnly},
      // The bare value where the letter's value is asked.
      {&linearEquation, U"5", 1, Match::valueOnly, battle::letterRemark},
      {&linearEquation, U"k2k10k", 1, Match::valueOnly, battle::letterRemark},
      {&twoRoots, U"2,-k3k1k", 1, Match::valueOnly, battle::letterRemark},
      {&squareRoots, U"pr5r", 1, Match::valueOnly, battle::letterRemark},
      {&linearEquation, U"6", 0, Match::none},
      // Bare values where a system's letters are asked, read in the order of the letters.
      {&simultaneous, U"1,4", 1, Match::valueOnly, battle::lettersRemark},
      {&simultaneous, U"1[4", 1, Match::valueOnly, battle::lettersRemark},
      {&simultaneous, U"x=1,4", 1, Match::valueOnly, battle::lettersRemark},
      {&simultaneous, U"1,y=4", 1, Match::valueOnly, battle::lettersRemark},
      {&simultaneous, U"4,1", 0, Match::none},
      {&simultaneous, U"1", 0, Match::none},
      // A decimal where the right answer is written in fractions; not where it is in decimals.
      {&fractionTerms, U"-0.625x+1.875", 1, Match::valueOnly, battle::fractionsRemark},
      {&inequality, U"x>2.125", 1, Match::valueOnly, battle::fractionsRemark},
      {&decimalTerms, U"0.50-0.8x", 1, Match::valueOnly},
      // A fraction where the right answer is written in decimals; not where a fraction of that
      // value is listed right too.
      {&rootOfADecimal, U"k10k3k", 1, Match::valueOnly, battle::decimalsRemark},
      {&rootOfADecimal, U"k100k30k", 1, Match::valueOnly, battle::decimalsRemark},
      {&additionAndSubtraction, U"-k4k34k", 1, Match::valueOnly},
  });
}

TEST(JudgeForms, OneSolutionWrittenTwiceIsWrongAndSaysSo) {
  expectVerdicts({
      {&linearEquation, U"x=5,5", 0, Match::none, battle::repeatedRemark},
      {&linearEquation, U"x=5,x=5", 0, Match::none, battle::repeatedRemark},
      {&twoRoots, U"x=2,2,-k3k1k", 0, Match::none, battle::repeatedRemark},
      {&squareRoots, U"x=pr5r,r5r", 0, Match::none, battle::repeatedRemark},
      // Two solutions that only look alike are not one written twice.
      {&twoRoots, U"x=2,-2", 0, Match::none},
  });
}

// One root of two meets an entry when the problem lists that slip; twoRoots does not, so x=2 is
// plainly wrong. Text that cannot be read as a formula must end as an ordinary wrong answer too.
// The last fraction is -7.5, not -8.5.
TEST(JudgeForms, AnythingElseIsWrong) {
  expectVerdicts({
      {&linearEquation, U"x=6", 0, Match::none},
      {&twoRoots, U"x=2", 0, Match::none},
      {&squareRoots, U"x=5", 0, Match::none},
      // A code the keypad can type but that is no formula.
      {&linearEquation, U"x==5", 0, Match::none},
      {&linearEquation, U"(5", 0, Match::none},
      // A fraction reduced wrongly.
      {&additionAndSubtraction, U"-k2k15k", 0, Match::none},
  });
}

}  // namespace
