// The two ways to convert CP932: through the C library's iconv, and through tables read off a
// machine's iconv at build time, for a C library without CP932 (the WebAssembly build). Both give
// the same text and fail at the same place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"

namespace base {

namespace cp932_iconv {
// False where this C library has no CP932.
bool available();
// All of bytes into out; false, with failedAt the offset of the first byte that does not decode.
bool decode(std::string_view bytes, Text& out, std::size_t& failedAt);
// All of text into out; false, with failedAt the index of the first character CP932 lacks.
bool encode(const Text& text, std::string& out, std::size_t& failedAt);
}  // namespace cp932_iconv

namespace cp932_table {
bool decode(std::string_view bytes, Text& out, std::size_t& failedAt);
bool encode(const Text& text, std::string& out, std::size_t& failedAt);
}  // namespace cp932_table

}  // namespace base
