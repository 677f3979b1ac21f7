// The judge: an answer compared with the answers the monster knows, the verdict's sound, remark,
// damage or reward, and the OK notice.
#pragma once

#include "base/text.h"

namespace battle {

class BattleWindow;

// Special codes the battle sends instead of a typed answer.
constexpr char32_t failedFlight = U'\x01';
constexpr char32_t noAnswer = U'\r';
constexpr char32_t timeUp = U'\x1b';

// Judges an answer (or a special code) for problem problemSet of slot monsterSlot: 99 won, -1 the
// hero has no hit points left, 0 the battle goes on.
int judgeAnswer(BattleWindow& pracw, const base::Text& answer);

// "<name>は   7の精神的ダメ－ジを受けた！": the size of the damage in four columns.
base::Text damageLine(const base::Text& heroName, int damage);
// "<name>は   5の経験値と、  12ｺﾞｰﾙﾄﾞを手に入れた！".
base::Text rewardLine(const base::Text& heroName, int exp, int gold);

}  // namespace battle
