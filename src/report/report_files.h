// Where the report goes: the HTML page into one file, or the CSV tables into one folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "report/report.h"

namespace report {

// Writes the page to the file output (with the roster's pupils without a record), or with csv the
// tables as files of the folder output (made when missing; files of other names in it are left
// alone). What cannot be written is told on err; answers the exit status.
int writeReport(const std::vector<Pupil>& pupils, const std::vector<Absent>& absent, bool csv,
                const std::string& output, std::ostream& err);

}  // namespace report
