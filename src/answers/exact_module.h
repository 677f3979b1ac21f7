// Inside the answers room: the weighing by value through GiNaC, apart from the rest of the room. A
// program links it in (the teacher's tools, the tests), or loads it as a module the first time an
// answer is weighed (the game), so that GiNaC and CLN cost the game nothing at start-up.
#pragma once

#include "answers/answers.h"

namespace answers {

// equalInValue of two trees, worked out through GiNaC (false for anything it cannot weigh).
bool weighedEqual(const Node& a, const Node& b);

using WeighingFunction = bool (*)(const Node& a, const Node& b);
// Linked in, the weighing says so before main(); equalInValue then loads no module.
void linkWeighing(WeighingFunction weighing);

// The module's file and the one name it shows, weighedEqual's (no exception crosses the border).
inline constexpr char exactModuleFile[] = "mirukadora-exact.so";
inline constexpr char exactModuleEntry[] = "mirukadora_weighed_equal";

}  // namespace answers
