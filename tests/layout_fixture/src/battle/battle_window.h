// The same window by other names: a class and a file that are not its form's.
#pragma once

#include "battle/pracw.h"

namespace battle {

class BattleWindow : public Pracw {};  // found

class Window : public base::Form {  // found
 public:
  Window();
};

}  // namespace battle
