// The command line of mirukadora-report: which logs, which output, HTML or CSV.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace report {

// Exit statuses: 0 done, 1 a log or the output could not be read or written, 2 a wrong command
// line.
enum ExitStatus { done = 0, fileFailed = 1, badUsage = 2 };

// Runs the report for the arguments after the program's name. Warnings about lines of a log that
// cannot be read, and errors, go to err; --help to out.
int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace report
