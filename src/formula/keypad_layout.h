// The keypad of the battle window as data: each key's control, the code it sends, its caption,
// its place in the window in twips and its font.
#pragma once

#include <array>
#include <string_view>

namespace formula {

// One button of the keypad: its control, the code it sends, its caption and its place in twips.
struct KeypadKey {
  std::string_view name;
  char32_t code;
  std::u32string_view caption;
  int left, top, width, height;
  double points;
};

// The 32 buttons that send code, row by row.
extern const std::array<KeypadKey, 32> keypadKeys;
// The button that ends the answer and has it judged; it sends no code.
extern const KeypadKey enterKey;

}  // namespace formula
