#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "base/cp932_converters.h"

namespace base::cp932_iconv {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of input; on failure returns false and sets failedAt to the offset of the
  // first byte that did not convert.
  bool run(std::string_view input, std::string& output, std::size_t& failedAt) {
    std::vector<char> in(input.begin(), input.end());
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    std::vector<char> buffer(4096);
    while (inLeft > 0) {
      char* outPtr = buffer.data();
      std::size_t outLeft = buffer.size();
      std::size_t r = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      output.append(buffer.data(), buffer.size() - outLeft);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        failedAt = static_cast<std::size_t>(inPtr - in.data());
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t handle_;
};

}  // namespace

bool available() {
  return Converter("UTF-32LE", "CP932").ok() && Converter("CP932", "UTF-32LE").ok();
}

bool decode(std::string_view bytes, Text& out, std::size_t& failedAt) {
  Converter converter("UTF-32LE", "CP932");
  std::string utf32;
  if (!converter.ok() || !converter.run(bytes, utf32, failedAt)) return false;
  out.assign(utf32.size() / 4, U'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto byte = [&](std::size_t k) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(utf32[4 * i + k]));
    };
    out[i] = static_cast<char32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
  }
  return true;
}

bool encode(const Text& text, std::string& out, std::size_t& failedAt) {
  Converter converter("CP932", "UTF-32LE");
  if (!converter.ok()) return false;
  std::string utf32;
  utf32.reserve(text.size() * 4);
  for (char32_t c : text) {
    auto u = static_cast<std::uint32_t>(c);
    for (int k = 0; k < 4; ++k) utf32 += static_cast<char>((u >> (8 * k)) & 0xFF);
  }
  std::size_t failedByte = 0;
  if (!converter.run(utf32, out, failedByte)) {
    failedAt = failedByte / 4;
    return false;
  }
  return true;
}

}  // namespace base::cp932_iconv
