// The problem book: every problem of the checked files as the battle window shows it, its answers
// and remarks, and each finding beside its problem, as one HTML page for a teacher to look over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "checker/file_check.h"

namespace checker {

// Draws a formula into box target (1, 2 or 3) as the battle does and saves it as a picture named
// after name; answers the picture's address relative to the page, or empty when none was drawn.
using FormulaPainter =
    std::function<std::string(const base::Text& code, int target, const std::string& name)>;

std::string problemBook(const std::vector<FileReport>& reports, const FormulaPainter& paint);

}  // namespace checker
