#include "base/player_error.h"

#include <exception>

#include "base/data_error.h"
#include "base/windows.h"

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

std::optional<int> runGameCall(
    const std::function<void()>& call,
    const std::function<void(const Text& forPlayer, const std::string& technical)>& tell) {
  try {
    call();
  } catch (const ProgramEnd& end) {
    return end.status();
  } catch (const DataError& error) {
    tell(brokenDataText(error.what()), error.what());
    return 1;
  } catch (const std::exception& error) {
    tell(internalErrorText(error.what()), error.what());
    return 1;
  }
  return std::nullopt;
}

}  // namespace base
