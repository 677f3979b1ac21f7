// A window's flow, with each way of writing twips in it marked, beside numbers that are no place.
#include "base/control_table.h"

namespace battle {

namespace {

constexpr int noticeWidth = 2595;  // found
constexpr int cellHeight = 16;     // pixels of a glyph cell

struct Key {
  const char* name;
  int left, top;
};
const Key keys[] = {
    {"c7", 6720, 4200},  // found
    {"c8", 7200, 4200},  // found
};

base::Control& whiteLabel(base::Form& w, std::string name, int left, int top, int width) {
  auto& c = w.add(base::label(std::move(name), U"", left, top, width, 255));  // found
  c.foreColor = 0xFFFFFF;
  return c;
}

}  // namespace

void flow(base::Form& pracw, base::Form& clickw, base::Picture& picture, int count) {
  pracw.width = 9000;                                            // found
  clickw.left = pracw.left + pracw.width - clickw.width - 1000;  // found
  clickw.top = pracw.top + (pracw.height - clickw.height) / 2;
  clickw.left -= count;
  pracw.add(                             //
      base::button("Command4", U"Help",  // found
                   5280, 6180, 795, 375));
  whiteLabel(pracw, "Label7", 4800, 60, 1095);           // found
  picture.line(0, 5760 / base::twipsPerPixel, 3, 4, 0);  // found
  // Pixels, counts and colours are no twips: "width = 9000" in a text neither.
  picture.blit(0, 0, 32, 32, picture, 32 * count, 0, base::RasterOp::copy);
  picture.fillRect(0, 0, 255, 224, 0x6A6458);
  pracw.caption = U"left = 4800, 3240";
  if (pracw.width == 9000) pracw.top = cellHeight + count;
}

}  // namespace battle
