// The bytes of one fuzz input, taken from the front: choices, numbers and the parts of a file set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}
  explicit FuzzInput(std::string_view bytes) : bytes_(bytes) {}

  bool empty() const { return pos_ >= bytes_.size(); }
  // The next byte, 0 once the input is used up.
  int byte() { return empty() ? 0 : static_cast<std::uint8_t>(bytes_[pos_++]); }
  // A choice among n (n > 0).
  int pick(int n) { return byte() % n; }
  // Everything not taken yet.
  std::string rest() {
    std::string out(empty() ? std::string_view{} : bytes_.substr(pos_));
    pos_ = bytes_.size();
    return out;
  }
  // The bytes up to the next NUL (which is dropped), or the rest when there is none. The files of
  // an input are joined by NUL: the data files are CP932 text, which never holds one.
  std::string part() {
    if (empty()) return {};
    std::size_t end = bytes_.find('\0', pos_);
    if (end == std::string_view::npos) return rest();
    std::string out(bytes_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return out;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace fuzzing
