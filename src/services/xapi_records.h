// The learning records of logs as a whole: one statement per row, each with the ID its adventure
// and its place in the adventure give, as the report and the page both hand them to the school.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/learning_log.h"
#include "services/xapi_statement.h"

namespace services {

// One log as read, by the name it was found under.
struct LogFile {
  std::string path;
  std::vector<LogRow> rows;
};

struct Statement {
  std::string id;
  std::string json;
};

// The statements of the logs, in the order of the logs and their rows. The account of a row is its
// pupil ID, else its adventure ID, else (an older log) the log's file name.
std::vector<Statement> statementsOf(const std::vector<LogFile>& logs, const StatementPlace& place);
// The statements as a JSON array, one statement a line.
std::string statementsJson(const std::vector<Statement>& statements);

// The statement of a row just added to the log at path: its place in its adventure is counted in
// the log.
Statement statementOfNewRow(const std::filesystem::path& log, const LogRow& row,
                            const StatementPlace& place);
// Every LOG*.CSV of a folder, in the order of their names.
std::vector<LogFile> logsOfFolder(const std::filesystem::path& folder);

}  // namespace services
