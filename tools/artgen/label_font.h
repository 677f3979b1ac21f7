// A 3 by 5 pixel font for the numbers and headings of the contact sheet.
#pragma once

#include <string>

#include "art_book.h"

namespace artgen {

// Draws text with its top-left corner at (x, y), each font pixel scale by scale; returns the width.
int drawLabel(Canvas& canvas, int x, int y, const std::string& text, Pixel ink, int scale = 1);
int labelWidth(const std::string& text, int scale = 1);

}  // namespace artgen
