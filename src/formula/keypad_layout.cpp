#include "formula/keypad_layout.h"

namespace formula {

namespace {

// Captions in 12 points; the wider captions in 9.75.
constexpr double captionPoints = 12;
constexpr double smallPoints = 9.75;

constexpr KeypadKey key(std::string_view name, char32_t code, std::u32string_view caption, int left,
                        int top, int width = 375, int height = 375, double points = captionPoints) {
  return {name, code, caption, left, top, width, height, points};
}

}  // namespace

const std::array<KeypadKey, 32> keypadKeys = {
    key("hiku", U'-', U"-", 6240, 3240),
    key("tasu", U'+', U"+", 6720, 3240, 375, 390),
    key("cp", U'p', U"±", 7200, 3240),
    key("cr", U'r', U"√", 7680, 3240),

    key("bx", U'x', U"χ", 6240, 3720),
    key("by", U'y', U"ｙ", 6750, 3720),
    key("ca", U'a', U"ａ", 7200, 3720),
    key("cb", U'b', U"ｂ", 7680, 3720),
    key("cc", U'c', U"ｃ", 8160, 3720),

    key("wa", U'=', U"=", 6240, 4200),
    key("c7", U'7', U"7", 6720, 4200),
    key("c8", U'8', U"8", 7200, 4200),
    key("c9", U'9', U"9", 7680, 4200),
    key("bs", U'\b', U"BS", 8160, 4200, 615, 375),

    key("dai", U'<', U"<", 6240, 4680, 375, 390),
    key("c4", U'4', U"4", 6720, 4680),
    key("c5", U'5', U"5", 7200, 4680),
    key("c6", U'6', U"6", 7680, 4680),
    key("ck", U'k', U"分数", 8160, 4680, 555, 375, smallPoints),

    key("shou", U'>', U">", 6240, 5160),
    key("c1", U'1', U"1", 6720, 5160, 375, 390),
    key("c2", U'2', U"2", 7200, 5160),
    key("c3", U'3', U"3", 7680, 5160),
    key("cj", U'j', U"乗", 8160, 5160),

    key("daiwa", U'n', U"≦", 6240, 5640),
    key("C0", U'0', U"0", 6720, 5640),
    key("kan", U',', U",", 7200, 5640),
    key("piri", U'.', U".", 7680, 5640, 375, 390),

    key("shouwa", U'm', U"≧", 6240, 6120),
    key("ck1", U'(', U"(", 6720, 6120),
    key("ck2", U')', U")", 7200, 6120),
    key("kakko", U'[', U"{", 7680, 6120),
};

const KeypadKey enterKey = key("enter", 0, U"Enter", 8160, 5640, 615, 390, smallPoints);

}  // namespace formula
