// The native bot: the advisor's inputs handed straight to the core, a new run of the program after
// the save, and the summary of the game.
#include "bot/player.h"

#include "field/commands.h"
#include "world/rpgw.h"

namespace bot {

void give(base::Form& form, const Advice& advice) {
  switch (advice.kind) {
    case Advice::Kind::click:
    case Advice::Kind::key:
      form.userClick(advice.control);
      break;
    case Advice::Kind::pick:
      form.userPickRow(advice.control, advice.value);
      break;
    case Advice::Kind::type:
      form.userType(advice.control, advice.text);
      break;
    case Advice::Kind::scroll:
      form.userScroll(advice.control, advice.value);
      break;
    case Advice::Kind::command:
    case Advice::Kind::done:
      break;
  }
}

Player::Player(Options options, std::string appDir)
    : options_(options),
      appDir_(std::move(appDir)),
      random_(options_.seed),
      advisor_(options_, random_, Advisor::Manner{}) {}

Player::~Player() = default;

// A new run of the program on the same data: the start-up up to the title screen.
void Player::openTitle() {
  game_.reset();
  windows_ = std::make_unique<BotWindows>(appDir_);
  windows_->setHand([this](base::Form& form) {
    give(form, advisor_.inWindow(*game_, form, windows_->topOpening()));
  });
  game_ = std::make_unique<shell::Session>(*windows_, clock_, random_, mixer_);
  game_->reviewAsked = options_.review;
  windows_->showMain(*game_->rpgw);
  game_->rpgw->load();
}

void Player::startOnTitle(bool continuing) {
  auto& title = *game_->rpgw;
  for (;;) {
    const Advice advice = advisor_.onTitle(*game_, continuing);
    give(title, advice);
    if (advice.kind == Advice::Kind::click && advice.control == "ok") break;
  }
  if (game_->mapNo == 0) throw Stuck("the title screen did not start the adventure");
}

bool Player::act() {
  const Advice advice = advisor_.onField(*game_);
  if (advice.kind == Advice::Kind::done) return false;
  if (advice.kind != Advice::Kind::command) advisor_.stuck("the field was given no command");
  try {
    field::perform(*game_, advice.command, field::From::button);
  } catch (const base::ProgramEnd&) {
    if (!advisor_.savingNow()) throw;
    advisor_.endedAfterSaving();
    openTitle();
    startOnTitle(true);
  }
  return true;
}

Summary Player::play() {
  const std::clock_t started = std::clock();
  openTitle();
  startOnTitle(false);
  try {
    while (act()) {
    }
  } catch (const base::ProgramEnd&) {
    std::string said;
    for (const auto& note : windows_->notes) said += " " + note;
    advisor_.stuck("the game ended before the ending:" + said);
  } catch (const WindowStuck& lost) {
    advisor_.stuck(lost.what());
  }
  const world::Game& g = *game_;
  Summary summary = advisor_.summary();
  summary.mapsEntered = advisor_.mapsEntered();
  summary.level = g.heroLevel;
  summary.gold = g.heroGold;
  summary.crests = (g.crests[1] != 0) + (g.crests[2] != 0) + (g.crests[3] != 0);
  summary.cpuSeconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
  return summary;
}

}  // namespace bot
