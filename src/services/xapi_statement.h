// A log row as a learning record for the school's record store: one xAPI 1.0.3 statement per
// answer, "answered" by the pupil's account, of the problem as a fill-in interaction, with the
// answer as readable text, whether it was right, how long it took, the level and the monster, and
// the topic's course-of-study code where there is one. Both front ends and the report make them
// here.
#pragma once

#include <string>
#include <vector>

#include "services/learning_log.h"

namespace services {

// The game's own IRI, under which its problems and extensions are named when the school gives no
// home page.
extern const char* const gameIri;

// What the statements of one class share.
struct StatementPlace {
  std::string homePage;  // the class setting's home_page; empty: gameIri
  std::string platform;  // "ミルカドラ 1.0.0"
};

// One row's statement as JSON. actorName is the account's name (the pupil ID, else the adventure
// ID); id the statement's UUID; zone the offset of the log's local times ("+09:00").
std::string xapiStatement(const LogRow& row, const std::string& actorName, const std::string& id,
                          const std::string& zone, const StatementPlace& place);

// The statement ID of the index-th row (from 1) of an adventure (its ID, or for an older log the
// log's name), the same wherever and however often it is made.
std::string statementId(const std::string& adventure, int index, const std::string& when);

// "PT12S".
std::string isoDuration(int seconds);
// "2026-04-01T10:05:09+09:00" for the log's "2026-04-01 10:05:09" in the zone.
std::string isoTimestamp(const std::string& when, const std::string& zone);
// The offset of this machine's local time from UTC at the log's local time, "+09:00".
std::string localZoneAt(const std::string& when);

// A text as a JSON string, with its quotes.
std::string jsonString(const std::string& text);

}  // namespace services
