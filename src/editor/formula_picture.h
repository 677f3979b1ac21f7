// Formulas drawn as the battle draws them: the game's formula routine, from the shipped glyph
// strip, into the battle window's boxes (1 and 2 the problem's parts, 3 the answer box).
#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "base/text.h"
#include "checker/problem_book.h"

namespace editor {

class FormulaPicture {
 public:
  // Finds GRA1 beside the program (or the game's program in a build tree); without it every
  // drawing is a null image and the window shows the formulas as text only.
  FormulaPicture();

  // The box target with code typed into it; a null image when there is no glyph strip.
  QImage draw(const base::Text& code, int target);
  // What went wrong reading the glyph strip, empty when it was read.
  const std::string& problem() const { return problem_; }

 private:
  QTemporaryDir folder_;
  std::optional<checker::FormulaPainter> paint_;
  std::string problem_;
  int drawn_ = 0;
};

}  // namespace editor
