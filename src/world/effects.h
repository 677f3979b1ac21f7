// The sound effects: each moment of play that sounds one, and the number of its wave file in the
// sound folder (<number>.wav). Every room names the moment; only this table knows the files, so a
// new effect is one row here and one wave beside the others.
#pragma once

#include <array>
#include <string_view>

namespace world {

enum class Effect {
  listedWrongAnswer,  // an answer the problem lists as wrong
  rightAnswer,
  levelUp,
  storyEnd,        // the last master's closing story read to its end
  monsterAppears,  // the battle window opens
  warp,            // a step onto a warp square
  roughStep,       // footsteps on rough ground, the first and the second in turn
  roughStepAgain,
  defeat,
  flight,       // the hero runs away from a battle
  messagePage,  // the message window or the store shows a page or takes an answer
  footstep,     // a step on ordinary ground
  noAnswer,     // Enter with nothing typed, or food chosen in battle
  failedFlight,
  doorOpens,  // a key door or the door of the adventure lets the hero through
  timeUp,
  wrongAnswer,  // a wrong answer the problem does not list
};

struct EffectRow {
  Effect effect;
  std::u32string_view number;
};

// Some moments share a wave.
inline constexpr std::array<EffectRow, 17> effectRows{{
    {Effect::listedWrongAnswer, U"1"},
    {Effect::rightAnswer, U"3"},
    {Effect::levelUp, U"5"},
    {Effect::storyEnd, U"5"},
    {Effect::monsterAppears, U"6"},
    {Effect::warp, U"7"},
    {Effect::roughStep, U"9"},
    {Effect::roughStepAgain, U"11"},
    {Effect::defeat, U"12"},
    {Effect::flight, U"14"},
    {Effect::messagePage, U"16"},
    {Effect::footstep, U"18"},
    {Effect::noAnswer, U"20"},
    {Effect::failedFlight, U"22"},
    {Effect::doorOpens, U"22"},
    {Effect::timeUp, U"23"},
    {Effect::wrongAnswer, U"24"},
}};

// The number of the effect's wave, as the sound layer takes it.
constexpr std::u32string_view effectNumber(Effect effect) {
  for (const EffectRow& row : effectRows)
    if (row.effect == effect) return row.number;
  return {};
}

class Game;
// Plays the effect once on the effect channel.
void playEffect(Game& game, Effect effect);

}  // namespace world
