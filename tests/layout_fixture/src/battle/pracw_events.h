// The events of a window, answered by a class named after its form.
#pragma once

#include "battle/pracw.h"

namespace battle {

class PracwEvents : public Pracw {};

}  // namespace battle
