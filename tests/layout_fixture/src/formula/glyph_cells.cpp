// A room that draws in pixels and does not write controls: the helpers' names are its own here.
#include "base/picture.h"

namespace formula {

constexpr int boxWidth = 5535;  // found

void frame(base::Picture& box, int x, int y, int width, int height) {
  box.fillRect(x, y, x + width - 1, y + height - 1, 0);
}

void drawCells(base::Picture& box, int columns) {
  frame(box, 0, 36, 8 * columns, 16);
  frame(box, 0, 0, boxWidth / base::twipsPerPixel, 49);
}

}  // namespace formula
