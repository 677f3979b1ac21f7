// The tables the WebAssembly build converts CP932 with agree with iconv on every input that
// matters: each single byte, each byte pair, each character of the Basic Multilingual Plane, and
// where a longer text fails.
#include <gtest/gtest.h>

#include <string>

#include "base/cp932_converters.h"

namespace {

using base::Text;

struct Result {
  bool ok = false;
  Text text;
  std::string bytes;
  std::size_t failedAt = 0;
  bool operator==(const Result&) const = default;
};

Result decodeWith(bool table, const std::string& bytes) {
  Result r;
  r.ok = table ? base::cp932_table::decode(bytes, r.text, r.failedAt)
               : base::cp932_iconv::decode(bytes, r.text, r.failedAt);
  if (!r.ok) r.text.clear();
  return r;
}

Result encodeWith(bool table, const Text& text) {
  Result r;
  r.ok = table ? base::cp932_table::encode(text, r.bytes, r.failedAt)
               : base::cp932_iconv::encode(text, r.bytes, r.failedAt);
  if (!r.ok) r.bytes.clear();
  return r;
}

TEST(Cp932Tables, DecodeEveryByteAndPairAsIconvDoes) {
  ASSERT_TRUE(base::cp932_iconv::available());
  int differences = 0;
  for (int a = 0; a < 256; ++a) {
    std::string one(1, static_cast<char>(a));
    if (!(decodeWith(true, one) == decodeWith(false, one))) ++differences;
    for (int b = 0; b < 256; ++b) {
      std::string two{static_cast<char>(a), static_cast<char>(b)};
      if (!(decodeWith(true, two) == decodeWith(false, two))) {
        ADD_FAILURE() << std::hex << a << " " << b;
        if (++differences > 10) return;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(Cp932Tables, EncodeEveryCharacterAsIconvDoes) {
  int differences = 0;
  for (char32_t c = 0; c < 0x11000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    Text one(1, c);
    if (!(encodeWith(true, one) == encodeWith(false, one))) {
      ADD_FAILURE() << std::hex << static_cast<unsigned>(c);
      if (++differences > 10) return;
    }
  }
  // One-way mappings: the wave dash, the minus sign and the yen sign encode although no code
  // decodes to them.
  for (char32_t c : {U'\u301C', U'\u2212', U'\u00A5'}) {
    EXPECT_TRUE(encodeWith(true, Text(1, c)).ok) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp932Tables, LongerTextsFailWhereIconvFails) {
  const std::string bytes[] = {
      "\x82\xA0\x82\xA2\r\nabc", "ab\x82", "\x82\xA0\x82\x20", "\x81\x7F x", "\xFD\xFE",
  };
  for (const auto& b : bytes) EXPECT_EQ(decodeWith(true, b), decodeWith(false, b)) << b;
  const Text texts[] = {U"ミルカドラ\n\U0001F600", U"x²−1", U"abc\u00E9"};
  for (const auto& t : texts) EXPECT_EQ(encodeWith(true, t), encodeWith(false, t));
}

}  // namespace
