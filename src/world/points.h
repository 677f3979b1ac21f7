// Experience and gold only ever grow by what the game gives: a purse or a score that already holds
// all an I4 can stays full instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

#include "world/game_state.h"

namespace world {

inline I4 addPoints(I4 held, std::int64_t gained) {
  return static_cast<I4>(
      std::clamp<std::int64_t>(std::int64_t{held} + gained, INT32_MIN, INT32_MAX));
}

}  // namespace world
