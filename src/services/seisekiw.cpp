#include "services/seisekiw.h"

#include <filesystem>
#include <iostream>

#include "answers/readable_text.h"
#include "base/files.h"
#include "services/quitting.h"
#include "services/save_files.h"
#include "services/seisekiw_layout.h"

namespace services {

namespace {

using base::fromUtf8;
using base::numText;
using base::Text;

Text percentText(int part, int whole) {
  return numText(part) + U"/" + numText(whole) + U"回（" +
         numText(FirstTimeRate{"", whole, part}.percent()) + U"％）";
}

// What the pupil typed, as the battle drew it: x², 3/2, √2.
Text readable(const std::string& typed) {
  return answers::readableAnswer(fromUtf8(typed));
}

// The problem by its formula alone, when its text first says what to do with it: the lists are
// narrow, and the instruction is the same for every problem of a monster.
Text shownProblem(const std::string& problemText) {
  const Text text = fromUtf8(problemText);
  const auto cut = text.rfind(U"。 ");
  return cut == Text::npos || cut + 2 >= text.size() ? text : text.substr(cut + 2);
}

Text mark(LogVerdict v) {
  switch (v) {
    case LogVerdict::right:
      return U"○";
    case LogVerdict::noAnswer:
      return U"…";
    case LogVerdict::timeUp:
      return U"⏰";
    case LogVerdict::failedFlight:
      return U"逃";
    default:
      return U"×";
  }
}

// "4/1 10:05" from "2026-04-01 10:05:09".
Text shortWhen(const std::string& when) {
  if (when.size() < 16) return fromUtf8(when);
  auto number = [&](std::size_t at) { return numText(std::stoi(when.substr(at, 2))); };
  return number(5) + U"/" + number(8) + U" " + fromUtf8(when.substr(11, 5));
}

// "4/1" from "2026-04-01".
Text shortDate(const std::string& date) {
  if (date.size() < 10) return fromUtf8(date);
  return numText(std::stoi(date.substr(5, 2))) + U"/" + numText(std::stoi(date.substr(8, 2)));
}

Text summaryOf(const Progress& p) {
  if (p.battles == 0) return U"まだ戦いの記録がありません。モンスターと戦うと、ここに出ます。";
  return U"戦った回数 " + numText(p.battles) + U"回　はじめの答えで正解 " +
         percentText(p.rightFirst, p.battles) + U"　答え1つに 平均" +
         numText(p.secondsPerAnswer()) + U"秒";
}

// The topics of the adventure's level: its monster folder on the field, the folder its log names
// on the title screen, none for a slot without battles there.
std::vector<Topic> topicsFor(const world::Game& game, const std::vector<LogRow>& rows) {
  if (!game.monDir.empty()) return levelTopics(game.monDir);
  if (rows.empty()) return {};
  const std::string& file = rows.back().problemFile;
  const auto slash = file.find('/');
  if (slash == std::string::npos) return {};
  return levelTopics(std::filesystem::path(game.appDir) / file.substr(0, slash) / "");
}

}  // namespace

std::vector<Text> rateLines(const std::vector<FirstTimeRate>& rates) {
  std::vector<Text> lines;
  for (const auto& r : rates)
    lines.push_back(fromUtf8(r.name) + U"　" + percentText(r.rightFirst, r.battles));
  if (lines.empty()) lines.push_back(U"（まだありません）");
  return lines;
}

std::vector<Text> battleLines(const std::vector<BattleAnswers>& battles) {
  std::vector<Text> lines;
  for (const auto& b : battles) {
    Text line = shortWhen(b.when) + U" " + shownProblem(b.problemText) + U"　";
    for (const auto& a : b.answers) {
      line += mark(a.verdict);
      if (!a.typed.empty()) line += readable(a.typed);
      line += U" ";
    }
    lines.push_back(line);
  }
  if (lines.empty()) lines.push_back(U"（まだありません）");
  return lines;
}

std::vector<Text> mistakeLines(const std::vector<Mistake>& mistakes) {
  std::vector<Text> lines;
  for (const auto& m : mistakes) {
    lines.push_back(shownProblem(m.problemText) + U" に「" + readable(m.typed) + U"」 " +
                    numText(m.times) + U"回");
    // The monster's hint on a row of its own, so that both stay readable in the narrow list.
    if (!m.remark.empty()) lines.push_back(U"　→ " + fromUtf8(m.remark));
  }
  if (lines.empty()) lines.push_back(U"（まだありません）");
  return lines;
}

base::Chart rightPerDayChart(const Progress& p) {
  base::Chart c;
  c.bars = true;
  c.valueTitle = U"正解の数";
  for (const Day& d : p.days) {
    c.labels.push_back(shortDate(d.date));
    c.values.push_back(d.right);
  }
  return c;
}

base::Chart secondsPerAnswerChart(const Progress& p) {
  base::Chart c;
  c.bars = false;
  c.valueTitle = U"秒";
  for (const Day& d : p.days) {
    if (d.typed == 0) continue;
    c.labels.push_back(shortDate(d.date));
    c.values.push_back(d.secondsPerAnswer());
  }
  return c;
}

Seisekiw::Seisekiw(const Text& heroName, const Progress& p, const std::vector<Text>& masteryRows)
    : Form("seisekiw") {
  layOutSeisekiw(*this);
  auto& self = *this;
  self["Label1"].caption = heroName + U" の成績";
  self["Label2"].caption = summaryOf(p);
  self["List1"].items = rateLines(p.perMonster);
  self["List2"].items = rateLines(p.perTopic);
  self["List3"].items = battleLines(p.lastBattles);
  self["List4"].items = mistakeLines(p.mistakes);
  self["List5"].items =
      masteryRows.empty() ? std::vector<Text>{U"（まだありません）"} : masteryRows;
  self["Chart1"].chart = rightPerDayChart(p);
  self["Chart2"].chart = secondsPerAnswerChart(p);
}

void Seisekiw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Seisekiw::queryUnload(int reason) {
  // Nothing is lost by closing the window itself; the system's requests end the game as anywhere.
  if (reason == base::closeByUser || !game) {
    close();
    return;
  }
  closeRequest(*game, reason);
}

void openProgress(world::Game& game, int slot, const PracticePlaces& places) {
  const auto found = base::findFile(slotFolder(game), logFileName(slot));
  LogContent log;
  if (found) log = readLog(*found);
  for (const auto& w : log.warnings) std::cerr << "mirukadora: warning: " << w << "\n";
  Text name = slot >= 1 && slot <= 8 ? game.slotNames[static_cast<std::size_t>(slot)] : Text();
  // On the field the hero is the slot's; on the title screen the slot's label names him.
  if (game.rpgw && game.rpgw->view.mapw.visible) name = game.heroName;
  while (!name.empty() && name.back() == U' ') name.pop_back();
  Seisekiw window(name, progressOf(log.rows),
                  masteryLines(masteryOf(topicsFor(game, log.rows), log.rows), places));
  window.game = &game;
  // Beside the main window, so that the game stays in sight; the windows keep it on the screen.
  if (game.rpgw) placeSeisekiwBeside(window, *game.rpgw);
  game.windows.runModal(window);
}

}  // namespace services
