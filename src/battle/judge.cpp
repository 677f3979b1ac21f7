#include "battle/judge.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether any of the answers holds what is asked about.
bool anyHolds(const std::vector<const Node*>& answers, bool (*what)(const Node&)) {
  return std::any_of(answers.begin(), answers.end(),
                     [&](const Node* a) { return holds(*a, what); });
}

// The monster's word for a typed answer equal in value to the right ones listed: what the task
// asks that the typed form does not do (decimals where every right answer of that value is written
// in fractions, or fractions where every one is in decimals), or, for a form merely left
// unfinished, to finish it.
Text valueRemark(const world::ProblemTables& t, int s, int p, const Node& typed,
                 const std::vector<const Node*>& rights) {
  if (holds(typed, isDecimal) && anyHolds(rights, isFraction) && !anyHolds(rights, isDecimal))
    return Text(fractionsRemark);
  if (holds(typed, isFraction) && anyHolds(rights, isDecimal) && !anyHolds(rights, isFraction))
    return Text(decimalsRemark);
  if (asks(t, s, p, U"因数分解")) {
    if (unsignedTop(typed).kind == Kind::sum) return Text(factoriseRemark);
  } else if (asks(t, s, p, U"展開")) {
    if (holds(typed, isBracketedSum)) return Text(expandRemark);
  }
  return Text(unfinishedRemark);
}

// The solutions of a right answer that name their letter: the one relation, the first of a list
// ("x=2,-3"), or the lines of a system ("x=2[y=1", "x=2,y=1") in the order of their letters, as
// bare values are read ("2,1" is x=2, y=1 whichever line the list writes first).
std::vector<const Node*> namedSolutions(const Node& right) {
  const bool system = right.kind == Kind::brace ||
                      (right.kind == Kind::list && right.children.size() == 2 &&
                       std::all_of(right.children.begin(), right.children.end(), isRelation) &&
                       right.children[0].children[0] != right.children[1].children[0]);
  if (!system) return {right.kind == Kind::list ? &right.children[0] : &right};
  std::vector<const Node*> lines{&right.children[0], &right.children[1]};
  const auto letter = [](const Node* line) {
    return line->children.empty() ? Text() : line->children[0].text;
  };
  if (letter(lines[1]) < letter(lines[0])) std::swap(lines[0], lines[1]);
  return lines;
}

// A bare value typed where a right answer names its letter ("7" for "x=7", "2,1" or "2[1" for
// "x=2[y=1"), as that answer: each bare value given the letter and relation of the solution in
// its place.
std::optional<Node> withLetterOf(const Node& typed, const Node& right) {
  const std::vector<const Node*> named = namedSolutions(right);
  for (const Node* n : named)
    if (n->kind != Kind::relation || n->children.size() != 2 || n->children[0].kind != Kind::letter)
      return std::nullopt;
  Text code;
  if (named.size() == 1) {
    if (holds(typed, isRelation)) return std::nullopt;
    code = answers::codeOf(named[0]->children[0]) + named[0]->text + answers::codeOf(typed);
  } else {
    const bool lines = typed.kind == Kind::brace;
    if (!lines && typed.kind != Kind::list) return std::nullopt;
    if (typed.children.size() != 2 || !std::any_of(typed.children.begin(), typed.children.end(),
                                                   [](const Node& c) { return !isRelation(c); }))
      return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i) {
      const Node& item = typed.children[i];
      if (holds(item, isRelation) && !isRelation(item)) return std::nullopt;
      if (i == 1) code += lines ? U"[" : U",";
      code += isRelation(item)
                  ? answers::codeOf(item)
                  : answers::codeOf(named[i]->children[0]) + named[i]->text + answers::codeOf(item);
    }
  }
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
  int valueEntry = 0;
  std::vector<const Node*> ofValue;
  for (int e = 1; e <= count; ++e)
    if (t.answerDamage[s][p][e] == -1 && listed[e] &&
        answers::equalInValue(*read.tree, *listed[e])) {
      if (valueEntry == 0) valueEntry = e;
      ofValue.push_back(&*listed[e]);
    }
  if (valueEntry != 0)
    return {valueEntry, Match::valueOnly, valueRemark(t, s, p, *read.tree, ofValue)};
  for (int e = 1; e <= count; ++e) {
    if (t.answerDamage[s][p][e] != -1 || !listed[e]) continue;
    const auto named = withLetterOf(*read.tree, *listed[e]);
    if (named &&
        (answers::sameForm(*named, *listed[e]) || answers::equalInValue(*named, *listed[e])))
      return {e, Match::valueOnly,
              Text(namedSolutions(*listed[e]).size() == 1 ? letterRemark : lettersRemark)};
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
