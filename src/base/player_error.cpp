#include "base/player_error.h"

namespace base {

namespace {

Text withTechnicalLine(const Text& sentence, const std::string& technical) {
  return sentence + U"\n\n" + fromUtf8(technical);
}

}  // namespace

Text brokenDataText(const std::string& technical) {
  return withTechnicalLine(
      U"ゲームのデータが壊れています。ゲームを終わります。\n"
      U"このメッセージを先生かおうちの人に見せてください。\n"
      U"ゲームを入れ直すと、また遊べます。",
      technical);
}

Text internalErrorText(const std::string& technical) {
  return withTechnicalLine(
      U"ゲームの中で思いがけないことが起きました。ゲームを終わります。\n"
      U"このメッセージを先生かおうちの人に見せてください。",
      technical);
}

}  // namespace base
