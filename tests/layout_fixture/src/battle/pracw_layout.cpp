// A layout file may hold every twip of its window.
#include "base/control_table.h"

namespace battle {

void layOut(base::Form& form) {
  form.width = 9000;
  form.add(base::button("Command1", U"問題と戦う", 4800, 4740, 1275, 375));
}

}  // namespace battle
