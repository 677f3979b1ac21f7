// The questions the problem generators ask of a code or a text besides weighing it, so that they
// read no answer code and keep no rule of the checker themselves (see model_command.h):
//
//   polynomial<TAB>CODE       polynomial: 3/2@2,0,0,0,0 -1@0,0,0,0,0   (nothing after the colon for
//   0) columns<TAB>CODE          columns: 12 shape formula<TAB>CODE    shape: x=# shape
//   text<TAB>TEXT       shape: 底辺が#cm、高さが#cmの三角形の面積は？
//
// A code may write a comma as q, as in the file; a shape is asked of a formula exactly as the file
// holds it. A code that cannot be read, or a polynomial asked of what has none, is answered
// "error: WHY".
#pragma once

#include <optional>
#include <string>

namespace checker {

// The answer to a question of the list above, or nullopt when the line asks none of them.
std::optional<std::string> answerQuery(const std::string& query, const std::string& argument);

}  // namespace checker
