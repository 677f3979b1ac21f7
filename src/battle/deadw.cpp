/*
 * Builds the small red defeat notice in its constructor, hero's portrait included; pressing Push
 * closes the form, and a request to unload it is handed with its reason to services::closeRequest.
 */
#include "battle/deadw.h"

#include "base/control_table.h"
#include "base/files.h"
#include "base/picture.h"
#include "battle/portrait.h"
#include "services/quitting.h"
#include "world/game.h"

namespace battle {

namespace {
constexpr base::Rgb red = 0xFF0000;
constexpr base::Rgb white = 0xFFFFFF;
}  // namespace

Deadw::Deadw(world::Game& game) : base::Form("deadw"), game_(game) {
  caption = U"やられたー";
  backColor = red;
  width = 4365;
  height = 945;
  controlBox = false;
  auto& portrait = add(base::pictureBox("sp", 120, 60, 495, 495, 0x000000));
  drawHeroPortrait(game, portrait.picture);
  auto& text = add(base::label("Label1", U"", 720, 180, 2400, 255));
  text.foreColor = white;
  text.backColor = red;
  text.ownBackColor = true;
  // As the default button it also answers Enter, so the notice can be dismissed without the mouse.
  add(base::button("Command1", U"Push", 3240, 120, 855, 375)).isDefault = true;
}

void Deadw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Deadw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

}  // namespace battle
