// "mirukadora-check judge FILE N CODE": the verdict the game gives problem N of a monster file for
// an answer typed on the keypad.
#pragma once

#include <filesystem>
#include <string>

#include "base/text.h"

namespace checker {

struct JudgeLine {
  std::string verdict;  // "right: <remark> (experience E, gold G)" or "wrong: <remark> (damage D)"
  bool right = false;
  // Keys the keypad refused on the way, as "key 3 (\"q\")"; empty when the code was typed whole.
  std::string refused;
};

// Types code (a comma may be written q, as in the file) into the answer box and judges it as
// problem n (1..10) of the file. The file's reader error is raised as DataError; n out of range
// as std::out_of_range.
JudgeLine judgeTyped(const std::filesystem::path& file, int n, const base::Text& code);

}  // namespace checker
