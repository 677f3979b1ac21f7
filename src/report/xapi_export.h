// The learning records of a class's logs, as the game makes them: one xAPI statement per answer,
// written as one JSON array (one statement a line) for the school's record store.
#pragma once

#include "services/xapi_records.h"

namespace report {

using services::Statement;
using services::statementsJson;
using services::statementsOf;

}  // namespace report
