#include "battle/judge.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "answers/answers.h"
#include "world/effects.h"
#include "world/game_state.h"

namespace battle {

namespace {

using base::Text;
using world::Effect;

// A number without its sign, right-aligned in four columns; longer numbers keep their last four.
Text fourColumns(int n) {
  return base::right(Text(4, U' ') + base::numText(std::abs(n)), 4);
}

struct Found {
  int entry = 0;
  Match match = Match::none;
  Text remark;  // what the monster says to a right value in another form
};

using answers::Kind;
using answers::Node;

bool holds(const Node& n, bool (*what)(const Node&)) {
  if (what(n)) return true;
  for (const Node& c : n.children)
    if (holds(c, what)) return true;
  return false;
}

bool isDecimal(const Node& n) {
  return n.kind == Kind::number && n.text.find(U'.') != Text::npos;
}
bool isFraction(const Node& n) {
  return n.kind == Kind::fraction;
}
bool isBracketedSum(const Node& n) {
  return n.kind == Kind::group && n.children[0].kind == Kind::sum;
}
bool isRelation(const Node& n) {
  return n.kind == Kind::relation || n.kind == Kind::brace;
}

// What a whole answer is, under its signs and the brackets around all of it.
const Node& unsignedTop(const Node& n) {
  const Node* t = &n;
  while ((t->kind == Kind::negative || t->kind == Kind::positive || t->kind == Kind::group) &&
         !t->children.empty())
    t = &t->children[0];
  return *t;
}

// The problem asks this in its words (either part's text).
bool asks(const world::ProblemTables& t, int s, int p, std::u32string_view words) {
  return t.problemHead[s][p][2].find(words) != Text::npos ||
         t.problemBody[s][p][2].find(words) != Text::npos;
}

// The monster's word for a typed answer equal in value to the right one: what the task asks that
// the typed form does not do, or, for a form merely left unfinished, to finish it.
Text valueRemark(const world::ProblemTables& t, int s, int p, const Node& typed,
                 const Node& right) {
  if (holds(typed, isDecimal) && holds(right, isFraction) && !holds(right, isDecimal))
    return Text(fractionsRemark);
  if (asks(t, s, p, U"因数分解")) {
    if (unsignedTop(typed).kind == Kind::sum) return Text(factoriseRemark);
  } else if (asks(t, s, p, U"展開")) {
    if (holds(typed, isBracketedSum)) return Text(expandRemark);
  }
  return Text(unfinishedRemark);
}

// A bare value typed where a right answer names its letter ("7" for "x=7"), as that answer: the
// letter and relation of the right answer's first solution put before it.
std::optional<Node> withLetterOf(const Node& typed, const Node& right) {
  if (holds(typed, isRelation)) return std::nullopt;
  const Node* first = right.kind == Kind::list ? &right.children[0] : &right;
  if (first->kind != Kind::relation || first->children.size() != 2 ||
      first->children[0].kind != Kind::letter)
    return std::nullopt;
  const Text code = answers::codeOf(first->children[0]) + first->text + answers::codeOf(typed);
  answers::Parsed read = answers::read(code);
  if (!read) return std::nullopt;
  return std::move(*read.tree);
}

// The listed answer the typed one meets: the first equal text in file order; failing that the
// first right answer, then the first wrong one, that is the same answer in another order; failing
// that the first right answer of the same value (with the remark that fits its form), or of which
// the typed answer is the bare value.
Found matchingEntry(const world::ProblemTables& t, int s, int p, const Text& typed) {
  const int count = std::min<int>(t.answerCount[s][p], 10);
  for (int e = 1; e <= count; ++e)
    if (t.answerCode[s][p][e] == typed) return {e, Match::exact, {}};
  const answers::Parsed read = answers::read(typed);
  if (!read) return {};
  std::array<std::optional<answers::Node>, 11> listed;
  for (int e = 1; e <= count; ++e)
    if (answers::Parsed l = answers::read(t.answerCode[s][p][e])) listed[e] = std::move(*l.tree);
  for (const bool right : {true, false})
    for (int e = 1; e <= count; ++e)
      if ((t.answerDamage[s][p][e] == -1) == right && listed[e] &&
          answers::sameForm(*read.tree, *listed[e]))
        return {e, Match::sameForm, {}};
  if (answers::repeatsASolution(*read.tree)) return {0, Match::none, Text(repeatedRemark)};
  for (int e = 1; e <= count; ++e)
    if (t.answerDamage[s][p][e] == -1 && listed[e] && answers::equalInValue(*read.tree, *listed[e]))
      return {e, Match::valueOnly, valueRemark(t, s, p, *read.tree, *listed[e])};
  for (int e = 1; e <= count; ++e) {
    if (t.answerDamage[s][p][e] != -1 || !listed[e]) continue;
    const auto named = withLetterOf(*read.tree, *listed[e]);
    if (named &&
        (answers::sameForm(*named, *listed[e]) || answers::equalInValue(*named, *listed[e])))
      return {e, Match::valueOnly, Text(letterRemark)};
  }
  return {};
}

Text number(world::Effect effect) {
  return Text(world::effectNumber(effect));
}

Verdict hurt(world::Effect effect, const Text& remark, const Text& heroName, int damage) {
  Verdict v;
  v.effect = number(effect);
  v.remark = remark;
  v.damage = damage;
  v.result = damageLine(heroName, damage);
  return v;
}

}  // namespace

Attempt attemptOf(const Text& typed) {
  return typed == Text(1, emptyAnswer) ? Attempt::noAnswer : Attempt::answered;
}

int hitPointsAfter(int heroHp, int damage) {
  const auto left = static_cast<world::I2>(heroHp - damage);
  return left <= 0 ? 0 : left;
}

Text damageLine(const Text& heroName, int damage) {
  return heroName + U"は" + fourColumns(damage) + U"の精神的ダメ－ジを受けた！";
}

Text rewardLine(const Text& heroName, int exp, int gold) {
  return heroName + U"は" + fourColumns(exp) + U"の経験値と、" + fourColumns(gold) +
         U"ｺﾞｰﾙﾄﾞを手に入れた！";
}

Verdict judge(const world::GameState& game, Attempt attempt, const Text& typed) {
  const int p = game.problemSet, s = game.monsterSlot;
  const auto& t = game.problems;
  const Text& name = game.heroName;

  Verdict v;
  switch (attempt) {
    case Attempt::failedFlight:
      v = hurt(Effect::failedFlight, U"逃げられるわけないだろう！！", name, t.wrongDamage[s][p]);
      break;
    case Attempt::noAnswer:
      v.effect = number(Effect::noAnswer);
      v.remark = U"なにをやっているんだ！！";
      v.result = U"ちゃんと答えろよ";
      break;
    case Attempt::timeUp:
      v = hurt(Effect::timeUp, U"まだできないのかよ！！", name, t.wrongDamage[s][p]);
      break;
    case Attempt::answered: {
      const Found found = matchingEntry(t, s, p, typed);
      const int e = found.entry;
      if (found.match == Match::none) {
        const Text remark =
            found.remark.empty() ? Text(U"残念だがまちがってるぞ！！") : found.remark;
        v = hurt(Effect::wrongAnswer, remark, name, t.wrongDamage[s][p]);
      } else if (found.match == Match::valueOnly) {
        v = hurt(Effect::wrongAnswer, found.remark, name, t.wrongDamage[s][p]);
      } else if (t.answerDamage[s][p][e] == -1) {
        v.effect = number(Effect::rightAnswer);
        v.remark = t.answerRemark[s][p][e];
        v.experience = t.expReward[s][p];
        v.gold = t.goldReward[s][p];
        v.result = rewardLine(name, v.experience, v.gold);
        v.outcome = Outcome::won;
      } else {
        v = hurt(Effect::listedWrongAnswer, t.answerRemark[s][p][e], name, t.answerDamage[s][p][e]);
      }
      v.entry = e;
      v.match = found.match;
      break;
    }
  }
  // Whatever the verdict, a hero with no hit points left has lost.
  if (hitPointsAfter(game.heroHp, v.damage) == 0) v.outcome = Outcome::lost;
  return v;
}

}  // namespace battle
