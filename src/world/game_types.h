// The widths of the game's numbers and its per-square tables.
#pragma once

#include <array>
#include <cstdint>

#include "base/text.h"

namespace world {

using base::Text;
using I2 = std::int16_t;
using I4 = std::int32_t;

// A per-square table of the map: [x][y], columns 1..20 and rows 1..12.
template <typename T>
using SquareTable = std::array<std::array<T, 13>, 21>;

}  // namespace world
