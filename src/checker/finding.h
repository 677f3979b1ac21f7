// What the checker finds in a problem file: each finding names its line and says it twice, in
// Japanese for the teacher and in English for scripts and bug reports.
#pragma once

#include <string>
#include <vector>

namespace checker {

enum class Kind {
  wrong,      // the file is wrong: the game would misjudge, refuse or fail on it
  notProved,  // the checker could not read the task, so it neither proves nor refutes it
  note,       // worth a look: a form the judge refuses, an unfinished answer its remark names
};

// "まちがい" / "wrong", "未確認" / "not proved", "注意" / "note".
const char* kindJa(Kind kind);
const char* kindEn(Kind kind);

struct Finding {
  Kind kind = Kind::wrong;
  int line = 0;     // 1-based line of the file; 0 for the file as a whole
  int problem = 0;  // 1..10, or 0 when no problem is concerned
  std::string ja;   // UTF-8
  std::string en;
};

using Findings = std::vector<Finding>;

}  // namespace checker
