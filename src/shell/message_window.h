// The message window textw (paged messages and yes/no questions) and the small notice clickw.
#pragma once

#include "base/form.h"
#include "shell/game.h"

namespace shell {

// Shows messageText(1..pages), one page per PUSH, and returns when the window has closed. The
// window opens with game.messageCaption, which a caller may set just before.
void showMessage(Game& game, int pages);

// Asks the question messageText(1) with はい and いいえ, shows the reply (messageText(9) or (10))
// and returns when PUSH has closed the window; the answer is in yesNoAnswer.
void askYesNo(Game& game, int pages);

// Cuts a text into the lines the message window prints: pieces of 14 characters, each followed by
// an empty line. An empty text is one empty piece.
std::vector<Text> messageLines(const Text& text);

class Textw : public base::Form {
 public:
  explicit Textw(Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

  // Prints a text below what mado already shows.
  void printText(const Text& text);
  // The page shown last; 1 at each opening.
  I2 messagePage = 1;

 private:
  void answer(int yes);
  Game& game_;
};

// The OK notice of the battle; the battle places it before showing it.
class Clickw : public base::Form {
 public:
  explicit Clickw(Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  Game& game_;
};

}  // namespace shell
