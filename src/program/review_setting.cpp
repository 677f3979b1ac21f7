#include "program/review_setting.h"

namespace program {

bool wantsReview(bool fromCommandLine, bool fromClass) {
  return fromCommandLine || fromClass;
}

}  // namespace program
