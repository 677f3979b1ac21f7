#include "battle/judge.h"

#include <cstdlib>

#include "battle/battle_window.h"
#include "shell/game.h"
#include "shell/points.h"
#include "sound/sound.h"

namespace battle {

namespace {

using base::Text;

// A number without its sign, right-aligned in four columns; longer numbers keep their last four.
Text fourColumns(int n) {
  return base::right(Text(4, U' ') + base::numText(std::abs(n)), 4);
}

}  // namespace

Text damageLine(const Text& heroName, int damage) {
  return heroName + U"は" + fourColumns(damage) + U"の精神的ダメ－ジを受けた！";
}

Text rewardLine(const Text& heroName, int exp, int gold) {
  return heroName + U"は" + fourColumns(exp) + U"の経験値と、" + fourColumns(gold) +
         U"ｺﾞｰﾙﾄﾞを手に入れた！";
}

int judgeAnswer(BattleWindow& pracw, const Text& answer) {
  shell::Game& game = pracw.gameState();
  const int p = game.problemSet, s = game.monsterSlot;
  const auto& t = game.problems;

  int match = 0;
  for (int e = 1; e <= t.answerCount[s][p] && e <= 10; ++e) {
    if (t.answerCode[s][p][e] == answer) {
      match = e;
      break;
    }
  }

  Text remark, result;
  int damage = 0;
  int result99 = 0;
  const char32_t* effect;
  if (answer == Text(1, failedFlight)) {
    effect = U"22";
    remark = U"逃げられるわけないだろう！！";
    damage = t.wrongDamage[s][p];
    result = damageLine(game.heroName, damage);
  } else if (answer == Text(1, noAnswer)) {
    effect = U"20";
    remark = U"なにをやっているんだ！！";
    result = U"ちゃんと答えろよ";
  } else if (answer == Text(1, timeUp)) {
    effect = U"23";
    remark = U"まだできないのかよ！！";
    damage = t.wrongDamage[s][p];
    result = damageLine(game.heroName, damage);
  } else if (match == 0) {
    effect = U"24";
    remark = U"残念だがまちがってるぞ！！";
    damage = t.wrongDamage[s][p];
    result = damageLine(game.heroName, damage);
  } else if (t.answerDamage[s][p][match] == -1) {
    effect = U"3";
    remark = t.answerRemark[s][p][match];
    game.heroExp = shell::addPoints(game.heroExp, t.expReward[s][p]);
    game.heroGold = shell::addPoints(game.heroGold, t.goldReward[s][p]);
    result = rewardLine(game.heroName, t.expReward[s][p], t.goldReward[s][p]);
    result99 = 99;
  } else {
    effect = U"1";
    remark = t.answerRemark[s][p][match];
    damage = t.answerDamage[s][p][match];
    result = damageLine(game.heroName, damage);
  }

  sound::playEffect(game, effect);
  pracw["msg1"].caption = remark;
  pracw["msg2"].caption = result;
  game.heroHp = static_cast<shell::I2>(game.heroHp - damage);
  int r = result99;
  if (game.heroHp <= 0) {
    game.heroHp = 0;
    r = -1;
  }
  pracw.showBattleStatus();

  pracw.setClock(false);
  pracw.waitForClick();
  pracw["kaitouw"].picture.clear();
  pracw.setClock(true);
  return r;
}

}  // namespace battle
