// The battle window's three formula boxes as data: their controls and their places in twips. Box 1
// and box 2 hold the problem's two parts, box 3 the answer; a box's picture has a pixel for every
// base::twipsPerPixel twips of it.
#pragma once

#include <array>

#include "base/form.h"

namespace formula {

struct FormulaBoxPlace {
  const char* name;
  int left, top, width, height;

  constexpr int pixelWidth() const { return width / base::twipsPerPixel; }
  constexpr int pixelHeight() const { return height / base::twipsPerPixel; }
};

// Box 1, 2 and 3 in this order; boxNumber (formula_input.h) tells which box a target draws in.
constexpr std::array<FormulaBoxPlace, 3> formulaBoxPlaces = {{
    {"pracg1", 240, 720, 5535, 735},
    {"pracg2", 240, 1590, 5535, 1215},
    {"kaitouw", 210, 3570, 4215, 1335},
}};

}  // namespace formula
