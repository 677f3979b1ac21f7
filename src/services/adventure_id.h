// The adventure ID: a random UUID (version 4) made when a new game begins, so that every row of
// the learning log says which adventure it belongs to, whichever device or slot it was played on.
#pragma once

#include <string>

namespace services {

// A new UUID from the system's randomness ("1b4e28ba-2fa1-4d2e-883f-0016d3cca427"): two pupils who
// start in the same second get two.
std::string newAdventureId();
// Whether text is a UUID in its lower-case written form.
bool isUuid(const std::string& text);

}  // namespace services
