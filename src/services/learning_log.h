// The learning log of a slot, LOG<k>.CSV beside its save files: one row for every answer the
// hero gave in battle, written as the battle goes, so that a pupil's progress and a teacher's
// report can be read from it. The slot files never depend on it: a log that cannot be written or
// read costs a warning and nothing else.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "world/game.h"

namespace services {

// What became of one answer. The words are those the log writes.
enum class LogVerdict {
  right,         // 正解
  listedWrong,   // 予想された誤答: a wrong answer the monster knows, with its remark
  unfinished,    // 途中の形: equal in value to the right answer, but not written out to the end
  unknown,       // 不明な答え: an answer the monster does not know
  noAnswer,      // 無回答 (also a meal instead of an answer)
  timeUp,        // 時間切れ
  failedFlight,  // 逃走失敗
};

// One answer, as the log keeps it. Texts are UTF-8.
struct LogRow {
  std::string when;    // "2026-04-01 10:05:09"
  int difficulty = 0;  // 1 初級, 2 中級, 3 上級
  int map = 0;
  int monster = 0;
  std::string monsterName;
  std::string problemFile;  // "MON12/MON5.DAT"
  int problem = 0;
  std::string problemText;
  std::string typed;
  LogVerdict verdict = LogVerdict::unknown;
  int entry = 0;  // the listed answer it equals, 0 for none
  std::string remark;
  int attempt = 1;  // 1 for the first answer of a battle
  int seconds = 0;
  int hpBefore = 0, hpAfter = 0;
  // Whose answer it is: the slot's hero, the pupil ID the class setting asked for ("2-3-17") and
  // the adventure's UUID. A row of an older log has none of them.
  std::string hero;
  std::string pupilId;
  std::string adventureId;
};

// The log's first line; an older log's first line, without the columns of whose answer it is.
extern const char* const logHeader;
extern const char* const olderLogHeader;

const char* verdictWord(LogVerdict v);
// Whether the verdict is one of the wrong answers typed (listed, unfinished, unknown).
bool isTypedWrong(LogVerdict v);
// The difficulty's name on the title screen: 初級, 中級 or 上級.
std::string difficultyName(int difficulty);

// A row as one line of the log (without its line end), and back. parseLogLine throws
// std::invalid_argument saying what is wrong with the line.
std::string logLine(const LogRow& row);
LogRow parseLogLine(const std::string& line);

// A log as read: the rows that could be read, and a warning for every line that could not
// ("LOG1.CSV:12: expected 19 fields, found 3"). Rows of an older log (16 fields) read with no hero,
// pupil or adventure.
struct LogContent {
  std::vector<LogRow> rows;
  std::vector<std::string> warnings;
};
LogContent parseLog(const std::string& text, const std::string& shownName);
// Reads a log file; a file that cannot be opened gives one warning and no rows.
LogContent readLog(const std::filesystem::path& path);

// "LOG3.CSV" for slot 3.
std::string logFileName(int slot);

// Adds a row to the log of the game's slot and flushes it; the header comes first in a new log.
// A log that cannot be written is told on stderr, and the game goes on.
void appendAnswer(world::Game& game, const LogRow& row);
// What a front end does with each row once it is in the log (the page sends it as a learning
// record to the school's record store); one at a time, the last given.
using AnswerLogged = std::function<void(const std::filesystem::path& log, const LogRow& row)>;
void whenAnswerLogged(AnswerLogged hook);
// A new adventure in slot: the log there so far is kept under a dated name
// ("LOG3-20260401-100509.CSV", keptLogFileName), so the new one starts empty.
void startNewLog(world::Game& game, int slot);
std::string keptLogFileName(int slot, const base::LocalTime& when);

}  // namespace services
