#include "services/learning_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "base/files.h"
#include "services/adventure_id.h"
#include "services/save_files.h"
#include "services/spreadsheet_text.h"

namespace services {

namespace {

constexpr std::size_t fieldCount = 19;
constexpr std::size_t olderFieldCount = 16;

// Indexed by the value of LogVerdict, so the order must follow the enum. The words are also what
// the logs hold: changing one makes older lines unreadable.
const char* const verdictWords[] = {"正解",   "予想された誤答", "途中の形", "不明な答え",
                                    "無回答", "時間切れ",       "逃走失敗"};
// The empty first entry lets difficulties 1 to 3 serve as the index.
const char* const difficultyNames[] = {"", "初級", "中級", "上級"};

// Line ends inside a text would start a new row: they become blanks.
std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// A text field: in double quotes, and shown as text by a spreadsheet (an answer such as -x+3 is
// not run as a formula).
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : spreadsheetText(oneLine(s))) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The fields of one line: commas separate, double quotes enclose, two double quotes stand for one.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inQuotes) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        inQuotes = false;
      }
    } else if (c == '"') {
      inQuotes = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (inQuotes) throw std::invalid_argument("a quoted field is not closed");
  for (std::string& field : fields) field = plainText(field);
  return fields;
}

// Accepts a field only if stoi used all of it: 12 passes, while 12x stops after two characters and
// is refused. An empty or overflowing field makes stoi throw, which ends in the same message.
int number(const std::string& field, const char* what) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(field, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != field.size())
    throw std::invalid_argument(std::string("expected ") + what + ", found \"" + field + "\"");
  return n;
}

LogVerdict verdictOf(const std::string& word) {
  for (int v = 0; v < 7; ++v)
    if (word == verdictWords[v]) return static_cast<LogVerdict>(v);
  throw std::invalid_argument("expected a verdict, found \"" + word + "\"");
}

int difficultyOf(const std::string& name) {
  for (int d = 1; d <= 3; ++d)
    if (name == difficultyNames[d]) return d;
  throw std::invalid_argument("expected 初級, 中級 or 上級, found \"" + name + "\"");
}

// "2026-04-01 10:05:09", digits where the digits go.
bool isDateTime(const std::string& s) {
  const std::string shape = "0000-00-00 00:00:00";
  if (s.size() != shape.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool digit = s[i] >= '0' && s[i] <= '9';
    // Compares the shape only, not the ranges: a month of 13 passes.
    if (shape[i] == '0' ? !digit : s[i] != shape[i]) return false;
  }
  return true;
}

AnswerLogged& answerLogged() {
  static AnswerLogged hook;
  return hook;
}

void warn(const std::string& what) {
  std::cerr << "mirukadora: warning: " << what << "; the game goes on\n";
}

}  // namespace

const char* const olderLogHeader =
    "日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,"
    "答えの番号,ひとこと,回目,秒,HP前,HP後";
const char* const logHeader =
    "日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,"
    "答えの番号,ひとこと,回目,秒,HP前,HP後,名前,生徒ID,冒険ID";

const char* verdictWord(LogVerdict v) {
  return verdictWords[static_cast<int>(v)];
}

bool isTypedWrong(LogVerdict v) {
  return v == LogVerdict::listedWrong || v == LogVerdict::unfinished || v == LogVerdict::unknown;
}

std::string difficultyName(int difficulty) {
  return difficulty >= 1 && difficulty <= 3 ? difficultyNames[difficulty] : "";
}

std::string logLine(const LogRow& r) {
  auto n = [](int v) { return std::to_string(v); };
  return quoted(r.when) + "," + quoted(difficultyName(r.difficulty)) + "," + n(r.map) + "," +
         n(r.monster) + "," + quoted(r.monsterName) + "," + quoted(r.problemFile) + "," +
         n(r.problem) + "," + quoted(r.problemText) + "," + quoted(r.typed) + "," +
         quoted(verdictWord(r.verdict)) + "," + n(r.entry) + "," + quoted(r.remark) + "," +
         n(r.attempt) + "," + n(r.seconds) + "," + n(r.hpBefore) + "," + n(r.hpAfter) + "," +
         quoted(r.hero) + "," + quoted(r.pupilId) + "," + quoted(r.adventureId);
}

LogRow parseLogLine(const std::string& line) {
  std::vector<std::string> f = splitFields(line);
  if (f.size() != fieldCount && f.size() != olderFieldCount) {
    throw std::invalid_argument("expected " + std::to_string(fieldCount) +
                                " fields (an older log " + std::to_string(olderFieldCount) +
                                "), found " + std::to_string(f.size()));
  }
  LogRow r;
  r.when = f[0];
  if (!isDateTime(r.when))
    throw std::invalid_argument("expected a date and time (2026-04-01 10:05:09), found \"" + f[0] +
                                "\"");
  r.difficulty = difficultyOf(f[1]);
  r.map = number(f[2], "a map number");
  r.monster = number(f[3], "a monster number");
  r.monsterName = f[4];
  r.problemFile = f[5];
  r.problem = number(f[6], "a problem number");
  r.problemText = f[7];
  r.typed = f[8];
  r.verdict = verdictOf(f[9]);
  r.entry = number(f[10], "the number of a listed answer");
  r.remark = f[11];
  r.attempt = number(f[12], "the number of the answer in its battle");
  r.seconds = number(f[13], "seconds");
  r.hpBefore = number(f[14], "hit points");
  r.hpAfter = number(f[15], "hit points");
  if (f.size() == fieldCount) {
    r.hero = f[16];
    r.pupilId = f[17];
    r.adventureId = f[18];
    if (!r.adventureId.empty() && !isUuid(r.adventureId))
      throw std::invalid_argument("expected an adventure ID (a UUID), found \"" + f[18] + "\"");
  }
  return r;
}

LogContent parseLog(const std::string& text, const std::string& shownName) {
  LogContent log;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty() || (lineNo == 1 && (line == logHeader || line == olderLogHeader))) continue;
    try {
      log.rows.push_back(parseLogLine(line));
    } catch (const std::invalid_argument& e) {
      log.warnings.push_back(shownName + ":" + std::to_string(lineNo) + ": " + e.what());
    }
  }
  return log;
}

LogContent readLog(const std::filesystem::path& path) {
  std::string why;
  auto text = base::readWholeFile(path, &why);
  if (!text) return {{}, {path.string() + ": " + why}};
  return parseLog(*text, path.filename().string());
}

std::string logFileName(int slot) {
  return "LOG" + std::to_string(slot) + ".CSV";
}

void appendAnswer(world::Game& game, const LogRow& row) {
  const std::filesystem::path path =
      std::filesystem::path(slotFolder(game)) / logFileName(game.selectedSlot);
  // A link in the log's place is not followed: it could make the game write or create a file
  // outside the save folder.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  const int openError = errno;
  struct stat info {};
  std::FILE* f = nullptr;
  std::string why;
  if (fd < 0)
    why = openError == ELOOP ? "it is a symbolic link" : std::strerror(openError);
  else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    why = "it is not a plain file";
  else if (!(f = ::fdopen(fd, "ab")))
    why = std::strerror(errno);
  if (!f) {
    if (fd >= 0) ::close(fd);
    warn("the learning log " + path.string() + " cannot be opened: " + why);
    return;
  }
  const bool fresh = info.st_size == 0;
  std::string bytes;
  // The byte order mark tells a spreadsheet the file is UTF-8.
  if (fresh) bytes = "\xEF\xBB\xBF" + std::string(logHeader) + "\r\n";
  bytes += logLine(row) + "\r\n";
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  written = std::fflush(f) == 0 && written;
  const int error = errno;
  written = std::fclose(f) == 0 && written;
  if (!written) {
    warn("the learning log " + path.string() + " cannot be written: " + std::strerror(error));
    return;
  }
  if (answerLogged()) answerLogged()(path, row);
}

void whenAnswerLogged(AnswerLogged hook) {
  answerLogged() = std::move(hook);
}

std::string keptLogFileName(int slot, const base::LocalTime& when) {
  return "LOG" + std::to_string(slot) + "-" + base::fileStamp(when) + ".CSV";
}

void startNewLog(world::Game& game, int slot) {
  const std::filesystem::path folder(slotFolder(game));
  const std::filesystem::path old = folder / logFileName(slot);
  std::error_code error;
  if (!std::filesystem::exists(old, error)) return;
  const auto kept = folder / keptLogFileName(slot, game.clock.localTime());
  std::filesystem::rename(old, kept, error);
  if (error) warn("the old learning log " + old.string() + " cannot be kept: " + error.message());
}

}  // namespace services
