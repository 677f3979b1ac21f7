// "mirukadora-check model": answers weighed against models, one question a line, for the problem
// generators, which ask before they list a foreseen mistake whether it comes out right.
//
//   in:  MODEL<TAB>CODE        e.g. "solve x(x+4)=60 if x>0\t6" (a comma may be written q)
//   out: right | unfinished: <why> | not right | error: <why>
//
// The same process answers the generators' other questions of a code or a text (model_queries.h):
// its polynomial, its columns in the answer box, the shape of a problem's part.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "base/text.h"

namespace checker {

// The answer for one question line (without its line end).
std::string weighLine(const std::string& utf8Line);

// Answers every line of in on out, flushing each, until the end of in.
void weighLines(std::istream& in, std::ostream& out);

}  // namespace checker
