// A problem's model: what a word problem asks, written by the teacher on a comment line before the
// problem (the game skips it), so that the checker can prove the answers of a task it cannot read
// from the wording.
//
//   #model value r20r                          the answer is this value: an expression, a
//                                              relation (y=2x+3, -3nyn5), a list or a brace
//   #model solve x(x+4)=60 if x>0              the solutions of the story's equation that meet
//                                              the condition
//   #model solve x(x+1)=72 if x>0 gives x,x+1  the numbers the answer names at that solution
//   #model solve x+y=23[2x+4y=76 if x>0        the one solution of a linear system
//
// A value model written as a bare value also takes "a=2" for 2, and one written "y=..." takes the
// bare right side; a solution may be written "x=4,-10", "4,-10", "x=±..." in any order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "base/text.h"

namespace checker {

struct Model {
  std::optional<answers::Node> value;  // a value model
  // A solved equation: the ways an answer may state its solutions ("x=4,x=-10" and "4,-10"), or
  // with "gives" the numbers the answer names.
  std::vector<answers::Node> solutions;
  std::optional<answers::Assignment> system;  // the solution of a linear system
};

// A model line that cannot be used: why, in Japanese and English.
struct ModelError {
  std::string ja, en;
};

struct ModelReading {
  std::optional<Model> model;
  ModelError error;
};

// The line's "#model " marker, and whether a line of a file is a model line.
inline constexpr std::u32string_view modelMarker = U"#model ";
bool isModelLine(const base::Text& line);

// Reads the text after the marker and works the model out.
ModelReading readModel(const base::Text& text);

// What the model leads to, as answer code for a teacher to read ("x=5,x=-4", "x=8[y=15").
base::Text modelAnswer(const Model& model);

// Whether an answer is, in value, what the model leads to; its form is weighed elsewhere.
bool meetsModel(const Model& model, const answers::Node& answer);

}  // namespace checker
