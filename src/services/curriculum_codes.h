// The national course of study's code (学習指導要領コード, the ministry's open data, 2017 course of
// study for lower secondary schools, 数学) of a monster's topic, where one content item covers it.
// A topic that spans two items, or none that was found, has no code: docs/problems.md lists them.
#pragma once

#include <optional>
#include <string>

namespace services {

// The sixteen-digit code of the topic (a monster file's first comment line) at the difficulty
// (1 初級, 2 中級, 3 上級: the first, second and third year), or nothing.
std::optional<std::string> curriculumCode(int difficulty, const std::string& topic);
// The code's IRI in the ministry's linked data: "https://w3id.org/jp-cos/8350223120000000".
std::string curriculumIri(const std::string& code);

}  // namespace services
