#include "base/cp932.h"

#include <algorithm>

#include "base/cp932_converters.h"
#include "base/data_error.h"

namespace base {

// A C library without CP932 (the WebAssembly build) converts through the tables instead.
#ifdef MIRUKADORA_CP932_FROM_TABLES
namespace converter = cp932_table;
#else
namespace converter = cp932_iconv;
#endif

namespace {

int lineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 +
         static_cast<int>(std::count(
             bytes.begin(),
             bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset, bytes.size())), '\n'));
}

void requireConverter(const std::string& fileName) {
#ifndef MIRUKADORA_CP932_FROM_TABLES
  if (!cp932_iconv::available()) {
    throw DataError(fileName, 0, "the CP932 converter is not available");
  }
#else
  (void)fileName;
#endif
}

}  // namespace

Text decodeCp932(std::string_view bytes, const std::string& fileName) {
  requireConverter(fileName);
  Text out;
  std::size_t failedAt = 0;
  if (!converter::decode(bytes, out, failedAt)) {
    throw DataError(fileName, lineOfOffset(bytes, failedAt),
                    "expected CP932 text, found bytes that do not decode");
  }
  return out;
}

std::string encodeCp932(const Text& text, const std::string& fileName) {
  requireConverter(fileName);
  std::string out;
  std::size_t failedAt = 0;
  if (!converter::encode(text, out, failedAt)) {
    Text before = text.substr(0, failedAt);
    int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), U'\n'));
    throw DataError(fileName, line, "a character that CP932 cannot hold");
  }
  return out;
}

}  // namespace base
