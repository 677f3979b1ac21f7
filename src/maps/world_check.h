// The check of the shipped world: every map loads, every edge and warp leads onto a square the
// hero may stand on, every person walks on free ground, and every tile code has a picture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace maps {

// Checks the program directory's data (MAP1, GRA1/mapban.dat, DATA1/SAVE0.DAT). Each problem is
// one line naming its file, e.g. "MAP1/MAP3.DAT: warp 1 at (4, 5) leads to map 9, which does
// not exist". No problems: an empty list.
std::vector<std::string> checkWorld(const std::filesystem::path& appDir);

}  // namespace maps
