#include <algorithm>
#include <iterator>

#include "base/cp932_converters.h"

namespace base::cp932_table {

namespace {
#include "base/cp932_tables.inc"
}  // namespace

bool decode(std::string_view bytes, Text& out, std::size_t& failedAt) {
  out.clear();
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    if (singleByte[lead] != none) {
      out += static_cast<char32_t>(singleByte[lead]);
      ++i;
      continue;
    }
    int row = leadIndex[lead];
    int trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : -1;
    if (row < 0 || trail < trailFirst || trail > trailLast ||
        pairs[row][trail - trailFirst] == none) {
      failedAt = i;
      return false;
    }
    out += static_cast<char32_t>(pairs[row][trail - trailFirst]);
    i += 2;
  }
  return true;
}

bool encode(const Text& text, std::string& out, std::size_t& failedAt) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    auto found =
        std::lower_bound(std::begin(encoding), std::end(encoding), c,
                         [](const auto& entry, char32_t x) { return entry.character < x; });
    if (c > 0xFFFF || found == std::end(encoding) || found->character != c) {
      failedAt = i;
      return false;
    }
    if (found->code > 0xFF) out += static_cast<char>(found->code >> 8);
    out += static_cast<char>(found->code & 0xFF);
  }
  return true;
}

}  // namespace base::cp932_table
