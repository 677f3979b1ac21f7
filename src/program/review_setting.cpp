#include "program/review_setting.h"

#include "services/class_setting.h"

namespace program {

bool wantsReview(bool fromCommandLine, bool fromClass) {
  return fromCommandLine || fromClass;
}

bool reviewForNewAdventures(bool fromCommandLine) {
  const auto& setting = services::classSetting();
  return wantsReview(fromCommandLine, setting && setting->review);
}

}  // namespace program
