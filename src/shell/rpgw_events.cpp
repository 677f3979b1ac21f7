#include "shell/rpgw_events.h"

#include "field/commands.h"
#include "field/field_timer.h"
#include "maps/monster_places.h"
#include "services/quitting.h"
#include "services/seisekiw.h"
#include "shell/title_screen.h"
#include "world/game.h"
#include "world/rpgw_layout.h"

namespace shell {

RpgwEvents::RpgwEvents(world::Game& game) : game_(game) {}

void RpgwEvents::load() {
  startUp(game_);
}

void RpgwEvents::resize() {
  // The window keeps its size; while it is minimised it cannot be moved, and the music rests.
  if (minimised) {
    services::resizeSound(game_, false);
    return;
  }
  width = world::rpgwWidth;
  height = world::rpgwHeight;
  services::resizeSound(game_, true);
}

void RpgwEvents::click(const std::string& control) {
  if (control == "List1") {
    pickSlot(game_);
  } else if (control == "ok") {
    acceptName(game_);
  } else if (control == world::titleProgressButton) {
    services::openProgress(game_, game_.selectedSlot, maps::practicePlaces(game_));
    game_.rpgw->setFocus("List1");
  } else if (auto command = world::commandOfControl(control)) {
    field::perform(game_, *command, field::From::button);
  }
}

void RpgwEvents::keyDown(const std::string& control, int& keyCode, int /*shift*/) {
  // The window previews every key, so the field's keys act while a pad or a button has the focus;
  // the name box and the slot list keep their keys for typing and choosing.
  bool ownKeys = focus() == "Text1" || focus() == "List1";
  if (control.empty() && !ownKeys) field::fieldKey(game_, keyCode);
  if (control == "Text1" && keyCode == 13) acceptName(game_);
}

void RpgwEvents::keyUp(const std::string& control, int& /*keyCode*/, int /*shift*/) {
  if (control.empty()) field::fieldKeyUp(game_);
}

void RpgwEvents::timer(const std::string& control) {
  if (control == "Timer1") field::fieldTimer(game_);
}

void RpgwEvents::keyPress(const std::string& control, int& keyAscii) {
  // A double quote cannot be stored in a save slot, so the name box refuses it.
  if (control == "Text1") nameKeyPress(game_, keyAscii);
}

void RpgwEvents::change(const std::string& control) {
  // Whatever reached the box by other ways than typing (pasting, an input method) is cleaned the
  // same way; so is a character that the save files' code page cannot hold.
  if (control == "Text1") nameEdited(game_);
}

void RpgwEvents::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

}  // namespace shell
