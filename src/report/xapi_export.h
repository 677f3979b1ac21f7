// The learning records of a class's logs: one xAPI statement per answer, written as one JSON array
// (one statement a line) for the school's record store.
#pragma once

#include <string>
#include <vector>

#include "report/grouping.h"
#include "services/xapi_statement.h"

namespace report {

struct Statement {
  std::string id;
  std::string json;
};

// The statements of the logs, in the order of the logs and their rows. The account of a row is its
// pupil ID, else its adventure ID, else (an older log) the log's file name.
std::vector<Statement> statementsOf(const std::vector<LogFile>& logs,
                                    const services::StatementPlace& place);

// The statements as a JSON array, one statement a line.
std::string statementsJson(const std::vector<Statement>& statements);

}  // namespace report
