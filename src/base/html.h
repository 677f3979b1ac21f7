// Text written into an HTML page: the teacher's problem book and report are plain pages.
#pragma once

#include <string>

namespace base {

// UTF-8 text with &, <, > and " written as entities, safe inside an element or an attribute.
std::string htmlEscaped(const std::string& s);

}  // namespace base
