// The pupil window pupilw of a new game in a class that asks for it: the pupil's 出席番号, so that
// the teacher's report knows whose answers the adventure's are.
#pragma once

#include <string>

#include "base/form.h"
#include "services/class_setting.h"
#include "world/game.h"

namespace shell {

class Pupilw : public base::Form {
 public:
  Pupilw(world::Game& game, const services::ClassSetting& setting);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

  // The pupil ID once a 出席番号 was accepted ("2-3-17").
  const std::string& pupilId() const { return pupilId_; }

 private:
  world::Game& game_;
  services::ClassSetting setting_;
  std::string pupilId_;
};

// The 出席番号 typed, as a number 1..99 without leading zeros ("07" and "７" are 7), or empty when
// it is none.
std::string attendanceNumber(const base::Text& typed);

// Asks for the 出席番号 in pupilw and answers the pupil ID.
std::string askPupilId(world::Game& game, const services::ClassSetting& setting);

}  // namespace shell
