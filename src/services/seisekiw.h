// The 成績 window seisekiw: what a slot's learning log says of the pupil, in words a child reads,
// with the right answers and the seconds per answer day by day as charts.
#pragma once

#include "base/form.h"
#include "services/log_figures.h"
#include "services/mastery.h"
#include "world/game.h"

namespace services {

class Seisekiw : public base::Form {
 public:
  // The window for the figures of a log; heroName heads it. masteryRows are the lines of the
  // topics' mastery (see masteryLines).
  Seisekiw(const base::Text& heroName, const Progress& progress,
           const std::vector<base::Text>& masteryRows = {});
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

  // Set by the game that opens the window, for the close requests of the system.
  world::Game* game = nullptr;
};

// The lines of the window's lists, as the window shows them.
std::vector<base::Text> rateLines(const std::vector<FirstTimeRate>& rates);
std::vector<base::Text> battleLines(const std::vector<BattleAnswers>& battles);
std::vector<base::Text> mistakeLines(const std::vector<Mistake>& mistakes);
// The two charts: right answers per day, and seconds per typed answer per day.
base::Chart rightPerDayChart(const Progress& progress);
base::Chart secondsPerAnswerChart(const Progress& progress);

// Opens the 成績 of slot (its learning log) over the main window; returns when it has closed. The
// field rests while it is open, as it does for the other windows. places names where the monsters
// of each topic walk, for the topics not yet mastered.
void openProgress(world::Game& game, int slot, const PracticePlaces& places = {});

}  // namespace services
