// The weighing linked into a program: equalInValue asks it directly.
#include "answers/exact_module.h"

namespace {

const bool linked = (answers::linkWeighing(&answers::weighedEqual), true);

}  // namespace
