/*
 * Sets up just enough of a game to have one problem judged, then puts the verdict into words.
 * judgeTyped reads the monster file into slot 1, picks the problem, types the code through
 * typeCode and passes what the keypad handed over to the battle's judge.
 */
#include "checker/judge_command.h"

#include <memory>
#include <stdexcept>

#include "base/records.h"
#include "battle/judge.h"
#include "battle/monster_file.h"
#include "checker/keypad_check.h"
#include "world/game_state.h"

namespace checker {

JudgeLine judgeTyped(const std::filesystem::path& file, int n, const base::Text& code) {
  auto game = std::make_unique<world::GameState>();
  // A bare file name has no parent path, so the current folder stands in for it.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  base::RecordReader in = base::RecordReader::open(dir, file.filename().string());
  const int count = battle::readMonsterRecords(game->problems, 1, in);
  // The upper limit is the number of problems read, so this test has to follow the reading.
  if (n < 1 || n > count)
    throw std::out_of_range("the file has problems 1 to " + std::to_string(count));
  game->monsterSlot = 1;
  game->problemSet = static_cast<world::I2>(n);
  // A hero who cannot fall, so that the verdict is the answer's own.
  game->heroHp = 32767;
  game->heroName = U"勇者";

  base::Text keys = code;
  for (char32_t& c : keys)
    if (c == U'q') c = U',';
  // Target 3 is the answer box. A refused key does not end the judging: the verdict is for
  // whatever was typed in spite of it.
  const Typing typing = typeCode(keys, 3);
  JudgeLine line;
  // refusedAt counts from 0 and the message from 1, so 2 is shown as key 3. A q in the code is
  // shown as the comma it became.
  if (typing.refusedAt != base::Text::npos)
    line.refused = "key " + std::to_string(typing.refusedAt + 1) + " (\"" +
                   base::toUtf8(base::Text(1, keys[typing.refusedAt])) + "\")";

  const battle::Verdict v = battle::judge(*game, battle::attemptOf(typing.typed), typing.typed);
  line.right = v.outcome == battle::Outcome::won;
  if (line.right) {
    line.verdict = "right: " + base::toUtf8(v.remark) + " (experience " +
                   std::to_string(v.experience) + ", gold " + std::to_string(v.gold) + ")";
  } else {
    line.verdict =
        "wrong: " + base::toUtf8(v.remark) + " (damage " + std::to_string(v.damage) + ")";
  }
  return line;
}

}  // namespace checker
