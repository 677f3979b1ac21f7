// The problem book: a teacher's review of a set of monster files, as one HTML page. A contents list
// of the monsters, then each monster under its difficulty, number and topic with the maps where the
// hero meets it, every problem as the battle window shows it, its answers drawn at twice the
// battle's size with their remarks, and each finding beside its problem.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "checker/file_check.h"

namespace checker {

// Draws a formula into box target (1, 2 or 3) as the battle does and saves it as a picture named
// after name; answers the picture's address relative to the page, or empty when none was drawn.
using FormulaPainter =
    std::function<std::string(const base::Text& code, int target, const std::string& name)>;

// The maps are read from the folder above each file's folder (data/MAP1 beside data/MON11), as the
// world check reads them; where there are none, the book says nothing of places.
std::string problemBook(const std::vector<FileReport>& reports, const FormulaPainter& paint);

// The part of the answer box a code's drawing takes, in the box's pixels: the columns it uses and
// its one or two lines, with the margins the battle leaves.
struct Extent {
  int width = 0, height = 0;
};
Extent drawnExtent(const base::Text& code);

}  // namespace checker
