// A window's class, named after its form, in the form's header.
#pragma once

#include "base/form.h"

namespace battle {

class Pracw : public base::Form {
 public:
  Pracw();
};

}  // namespace battle
