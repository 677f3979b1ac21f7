// Formulas drawn by the game's own formula routine from the shipped glyph strip and written as PNG
// pictures for the problem book.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "checker/problem_book.h"

namespace checker {

// GRA1 beside this program, or beside the game's program in a build tree; nullopt when missing.
std::optional<std::filesystem::path> findGlyphFolder(const std::filesystem::path& program);

// A painter that writes <folder>/<name>.png and answers "<link>/<name>.png". The glyph strip and
// its table are read from gra1 first; DataError when they are missing or broken.
FormulaPainter pngPainter(const std::filesystem::path& gra1, const std::filesystem::path& folder,
                          const std::string& link);

}  // namespace checker
