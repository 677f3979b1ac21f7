// The Japanese Windows code page of the data files, through iconv's CP932.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace base {

// Decodes CP932 bytes. A sequence that does not decode raises DataError naming fileName and the
// line it lies on.
Text decodeCp932(std::string_view bytes, const std::string& fileName);

// Encodes text as CP932; a character the code page lacks raises DataError naming fileName.
std::string encodeCp932(const Text& text, const std::string& fileName);

}  // namespace base
