// The judge: an attempt at the current problem weighed against the answers the monster knows,
// giving the verdict the battle window then carries out.
#pragma once

#include "base/text.h"

namespace world {
struct GameState;
}

namespace battle {

// How the hero met the problem. Only an answered attempt carries a typed answer.
enum class Attempt { answered, noAnswer, failedFlight, timeUp };

// The answer the formula routine gives when nothing was typed.
constexpr char32_t emptyAnswer = U'\r';

// An answer from the formula routine as an attempt: an empty formula is no answer.
Attempt attemptOf(const base::Text& typed);

enum class Outcome { goesOn, won, lost };

// How an answered attempt met the listed answers: character for character, as the same answer
// written in another way (terms, factors, sides, solutions, the place of a minus sign or of a
// fraction's coefficient, brackets that group nothing, ×, a leading +), or only in value (a right
// value in another form, or its bare value without "x=", judged wrong).
enum class Match { none, exact, sameForm, valueOnly };

// What one attempt brings: the effect to play, the monster's remark, the result line, the hit
// points taken and the experience and gold won (amounts won, not totals), and how the battle goes;
// for a learning log, the listed answer met (1..10, 0 for none) and how it was met.
struct Verdict {
  base::Text effect;
  base::Text remark;
  base::Text result;
  int damage = 0;
  int experience = 0;
  int gold = 0;
  Outcome outcome = Outcome::goesOn;
  int entry = 0;
  Match match = Match::none;
};

// The monster's words for an answer equal in value to a right one but not in its form: left
// unfinished; a sum where a factorisation is asked; brackets left where an expansion is asked; the
// bare value where the letter's value is asked ("7" for "x=7"); bare values where a system's
// letters are asked ("2,1" for "x=2[y=1"); a decimal where the right answer is written in
// fractions; a fraction where it is written in decimals.
inline constexpr std::u32string_view unfinishedRemark =
    U"答えの値は合っています。もっと簡単な形にしよう。";
inline constexpr std::u32string_view factoriseRemark = U"答えの値は合っています。因数分解しよう。";
inline constexpr std::u32string_view expandRemark = U"答えの値は合っています。展開しよう。";
inline constexpr std::u32string_view letterRemark =
    U"答えの値は合っています。x=7 のように答えよう。";
inline constexpr std::u32string_view lettersRemark =
    U"答えの値は合っています。x=2,y=1 のように答えよう。";
inline constexpr std::u32string_view fractionsRemark = U"答えの値は合っています。分数で答えよう。";
inline constexpr std::u32string_view decimalsRemark = U"答えの値は合っています。小数で答えよう。";

// The monster's word for one solution written twice ("x=7,7"), a wrong answer.
inline constexpr std::u32string_view repeatedRemark = U"同じ解を2回書いているよ。";

// The verdict on an attempt at problem problemSet of slot monsterSlot for the hero as he stands.
Verdict judge(const world::GameState& game, Attempt attempt, const base::Text& typed = {});

// The hit points left after a damage, in the game's 16-bit width; none left is 0.
int hitPointsAfter(int heroHp, int damage);

// "<name>は   7の精神的ダメ－ジを受けた！": the size of the damage in four columns.
base::Text damageLine(const base::Text& heroName, int damage);
// "<name>は   5の経験値と、  12ｺﾞｰﾙﾄﾞを手に入れた！".
base::Text rewardLine(const base::Text& heroName, int exp, int gold);

}  // namespace battle
