// The message window textw: paged messages and yes/no questions.
#pragma once

#include <optional>
#include <vector>

#include "base/form.h"
#include "world/game.h"

namespace services {

// What one opening of the message window shows. Each opening is given all of it, so nothing of
// an earlier message or question can come back in the next.
struct Message {
  std::vector<base::Text> pages;
  bool question = false;
  base::Text yesReply, noReply;
};

// Shows the pages, one per PUSH, and returns when the window has closed. The window opens with
// game.messageCaption, which a caller may set just before.
void showMessage(world::Game& game, std::vector<base::Text> pages);

// Asks the question with はい and いいえ, shows the reply to the answer and returns whether it was
// はい once PUSH has closed the window.
bool askYesNo(world::Game& game, const base::Text& question, const base::Text& yesReply,
              const base::Text& noReply);
// The same with pages after the reply, read with PUSH before the window closes.
bool askYesNo(world::Game& game, std::vector<base::Text> pages, const base::Text& yesReply,
              const base::Text& noReply);

// Cuts a text into the lines the message window prints: pieces of 14 characters, each followed by
// an empty line. An empty text is one empty piece. The pieces follow the Japanese rules of line
// breaking: a closing mark or a small kana never begins one (a piece then holds 13 or 15).
std::vector<base::Text> messageLines(const base::Text& text);

class Textw : public base::Form {
 public:
  explicit Textw(world::Game& game, Message message = {});
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

  // Prints a text below what mado already shows. Lines beyond the bottom of mado wait for PUSH,
  // which turns to a fresh page for them.
  void printText(const base::Text& text);
  // Lines printed but not shown yet, because mado was full.
  const std::vector<base::Text>& heldLines() const { return held_; }
  // The page shown last; 1 at each opening.
  world::I2 messagePage = 1;
  // What this opening was given to show.
  const Message& message() const { return message_; }
  // The player's answer to the question, once given.
  std::optional<bool> answer() const { return answer_; }

 private:
  void giveAnswer(bool yes);
  const base::Text& page(int k) const;
  void showHeldLines();
  void turnPage();
  world::Game& game_;
  Message message_;
  std::optional<bool> answer_;
  std::vector<base::Text> held_;
  // A question whose end did not fit waits with its answers until PUSH has shown all of it.
  bool answersWaiting_ = false;
  std::string answersFocus_;
};

}  // namespace services
