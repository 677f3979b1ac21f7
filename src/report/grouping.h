// Whose the rows of a class's logs are: a pupil is the pupil ID of the rows, then, for rows
// without one, the adventure ID, and only for an older log's rows the log itself. Two pupils'
// LOG1.CSV are two pupils, and one pupil's adventures on two devices are one pupil.
#pragma once

#include <string>
#include <vector>

#include "report/report.h"
#include "report/roster.h"
#include "services/learning_log.h"
#include "services/xapi_records.h"

namespace report {

// One log as read, by the name it was given on the command line.
using LogFile = services::LogFile;

struct ClassRecords {
  std::vector<Pupil> pupils;  // in the order of their pupil IDs ("2-3-2" before "2-3-10")
  std::vector<RosterPupil> withoutRecord;  // roster pupils none of whose rows were given
};

// The pupils of the logs; with a roster, named as it names them.
ClassRecords classRecords(const std::vector<LogFile>& logs, const Roster* roster);

// Whether a comes before b, the runs of digits compared as numbers.
bool naturalLess(const std::string& a, const std::string& b);

}  // namespace report
