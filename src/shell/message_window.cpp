/*
 * Runs the paged message window, its yes/no variant and the small OK notice. Callers fill
 * game.messageText first: entry 1 is the opening page, and entries 9 and 10 are the replies to yes
 * and no. showMessage and askYesNo both go through openMessage, which differs for them only in the
 * buttons shown and the focus. The window reads its pages from the Game while it is open, so a
 * caller that borrows it during another message must put messageText, messagePages and yesNoAnswer
 * back afterwards.
 */
#include "shell/message_window.h"

#include "base/control_table.h"
#include "shell/quitting.h"
#include "shell/rpgw.h"
#include "sound/sound.h"

namespace shell {

namespace {

constexpr base::Rgb blue = base::fromBgr(0x800000);
constexpr int pieceLength = 14;
constexpr int windowWidth = 3735;
constexpr int windowHeight = 3330;

// An index outside messageText yields an empty text instead of reading past the end. The empty
// text is static because the function returns a reference that must outlive the call.
const Text& messageEntry(const Game& game, int k) {
  static const Text none;
  return k >= 0 && k < static_cast<int>(game.messageText.size())
             ? game.messageText[static_cast<std::size_t>(k)]
             : none;
}

void openMessage(Game& game, int pages, bool question) {
  Textw textw(game);
  const auto& main = *game.rpgw;
  // The constructor has already given the window its final size, so it can be centred before the
  // size is set again below.
  textw.left = main.left + (main.width - textw.width) / 2;
  textw.top = main.top + (main.height - textw.height) / 2;
  textw.width = windowWidth;
  textw.height = windowHeight;
  game.messagePages = static_cast<I2>(pages);
  if (!question) {
    textw["push"].visible = true;
    textw.setFocus("push");
  }
  textw.printText(messageEntry(game, 1));
  if (question) {
    textw["hai"].visible = true;
    textw["iie"].visible = true;
    // A question waits for the player's choice: no button holds the focus, so an Enter meant for
    // the page before, or one pressed as the question appears, answers nothing.
    textw.setFocus("mado");
  }
  game.windows.runModal(textw);
}

}  // namespace

// Steps through the text 14 characters at a time: 30 characters give pieces of 14, 14 and 2, so
// six lines with the blanks. The loop tests at its end, which is why an empty text still yields
// one piece; 28 characters stop after two, with no empty third.
std::vector<Text> messageLines(const Text& text) {
  std::vector<Text> lines;
  std::size_t at = 0;
  do {
    lines.push_back(text.substr(at, pieceLength));
    lines.emplace_back();
    at += pieceLength;
  } while (at < text.size());
  return lines;
}

void showMessage(Game& game, int pages) {
  openMessage(game, pages, false);
}

void askYesNo(Game& game, int pages) {
  openMessage(game, pages, true);
}

Textw::Textw(Game& game) : Form("textw"), game_(game) {
  caption = game.messageCaption;
  // A caption set for one message is not carried over to the next.
  game.messageCaption = U"メッセージ";
  controlBox = false;
  backColor = blue;
  width = windowWidth;
  height = windowHeight;
  auto& mado = add(base::pictureBox("mado", 120, 120, 3375, 2175, 0xFFFFFF));
  mado.font = base::Font{U"ＭＳ Ｐゴシック", 12, false};
  add(base::button("hai", U"はい", 360, 2400, 735, 375)).visible = false;
  add(base::button("iie", U"いいえ", 1320, 2400, 735, 375)).visible = false;
  auto& push = add(base::button("push", U"PUSH", 2400, 2400, 735, 375));
  push.visible = false;
  push.isDefault = true;
}

void Textw::load() {
  messagePage = 1;
  sound::playEffect(game_, U"16");
}

void Textw::printText(const Text& text) {
  auto& picture = (*this)["mado"].picture;
  for (const auto& line : messageLines(text)) picture.print(line);
}

// Prints the reply under the question and swaps the two answer buttons for PUSH. messagePage is
// not advanced here, so after a one-page question the next PUSH makes it 2, which is past
// messagePages, and the window closes.
void Textw::answer(int yes) {
  printText(messageEntry(game_, yes ? 9 : 10));
  (*this)["push"].visible = true;
  (*this)["hai"].visible = false;
  (*this)["iie"].visible = false;
  setFocus("push");
  game_.yesNoAnswer = static_cast<I2>(yes);
  sound::playEffect(game_, U"16");
}

void Textw::click(const std::string& control) {
  if (control == "hai") {
    answer(1);
  } else if (control == "iie") {
    answer(0);
  } else if (control == "push") {
    // Counts first, then compares: with three pages, PUSH shows entry 2, then entry 3, and the
    // third press reaches 4 and closes.
    ++messagePage;
    if (messagePage > game_.messagePages) {
      (*this)["mado"].picture.clear();
      close();
      return;
    }
    printText(messageEntry(game_, messagePage));
    sound::playEffect(game_, U"16");
  }
}

void Textw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

Clickw::Clickw(Game& game) : Form("clickw"), game_(game) {
  caption = U"確認";
  controlBox = false;
  width = 1100;
  height = 1065;
  add(base::button("Command1", U"OK", 120, 120, 735, 375)).isDefault = true;
}

void Clickw::load() {
  width = 1100;
  height = 1065;
}

void Clickw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Clickw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

}  // namespace shell
