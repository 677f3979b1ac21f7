// The module's border: the weighing by value under the one name the game asks for.
#include "answers/exact_module.h"

extern "C" __attribute__((visibility("default"))) bool mirukadora_weighed_equal(
    const answers::Node& a, const answers::Node& b) {
  try {
    return answers::weighedEqual(a, b);
  } catch (...) {
    return false;
  }
}
