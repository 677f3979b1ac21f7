#include "services/textw.h"

#include "base/line_breaking.h"
#include "services/quitting.h"
#include "services/textw_layout.h"
#include "world/effects.h"
#include "world/rpgw.h"

namespace services {

namespace {

constexpr int pieceLength = 14;

bool openMessage(world::Game& game, Message message) {
  bool question = message.question;
  Textw textw(game, std::move(message));
  placeTextw(textw, *game.rpgw);
  if (!question) {
    textw["push"].visible = true;
    textw.setFocus("push");
  }
  textw.printText(textw.message().pages.empty() ? base::Text() : textw.message().pages.front());
  if (question) {
    textw["hai"].visible = true;
    textw["iie"].visible = true;
    // A question waits for the player's choice: no button holds the focus, so an Enter meant for
    // the page before, or one pressed as the question appears, answers nothing.
    textw.setFocus("mado");
  }
  game.windows.runModal(textw);
  return textw.answer().value_or(false);
}

}  // namespace

std::vector<base::Text> messageLines(const base::Text& text) {
  std::vector<base::Text> lines;
  for (auto& piece : base::breakLines(text, pieceLength)) {
    lines.push_back(std::move(piece));
    lines.emplace_back();
  }
  return lines;
}

void showMessage(world::Game& game, std::vector<base::Text> pages) {
  openMessage(game, Message{std::move(pages), false, base::Text(), base::Text()});
}

bool askYesNo(world::Game& game, const base::Text& question, const base::Text& yesReply,
              const base::Text& noReply) {
  return askYesNo(game, std::vector<base::Text>{question}, yesReply, noReply);
}

bool askYesNo(world::Game& game, std::vector<base::Text> pages, const base::Text& yesReply,
              const base::Text& noReply) {
  return openMessage(game, Message{std::move(pages), true, yesReply, noReply});
}

Textw::Textw(world::Game& game, Message message)
    : Form("textw"), game_(game), message_(std::move(message)) {
  layOutTextw(*this);
  caption = game.messageCaption;
  // A caption set for one message is not carried over to the next.
  game.messageCaption = U"メッセージ";
}

void Textw::load() {
  messagePage = 1;
  // A question is answered once it has been read to its end: until then PUSH shows the rest.
  if (!held_.empty() && (*this)["hai"].visible) {
    answersWaiting_ = true;
    answersFocus_ = focus();
    (*this)["hai"].visible = false;
    (*this)["iie"].visible = false;
    (*this)["push"].visible = true;
    setFocus("push");
  }
  world::playEffect(game_, world::Effect::messagePage);
}

void Textw::printText(const base::Text& text) {
  for (auto& line : messageLines(text)) held_.push_back(std::move(line));
  showHeldLines();
}

void Textw::showHeldLines() {
  auto& mado = (*this)["mado"];
  auto room = base::linesShown(mado.picture, mado.font.points) -
              static_cast<int>(mado.picture.printedLines().size());
  std::size_t shown = 0;
  while (shown < held_.size() && room > 0) {
    mado.picture.print(held_[shown++]);
    --room;
  }
  // The empty line after a piece need not wait for a page of its own, nor begin one.
  while (shown < held_.size() && held_[shown].empty()) ++shown;
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(shown));
}

void Textw::turnPage() {
  (*this)["mado"].picture.clear();
  showHeldLines();
  if (held_.empty() && answersWaiting_) {
    answersWaiting_ = false;
    (*this)["push"].visible = false;
    (*this)["hai"].visible = true;
    (*this)["iie"].visible = true;
    setFocus(answersFocus_);
  }
  world::playEffect(game_, world::Effect::messagePage);
}

const base::Text& Textw::page(int k) const {
  static const base::Text none;
  return k >= 1 && k <= static_cast<int>(message_.pages.size())
             ? message_.pages[static_cast<std::size_t>(k - 1)]
             : none;
}

void Textw::giveAnswer(bool yes) {
  printText(yes ? message_.yesReply : message_.noReply);
  (*this)["push"].visible = true;
  (*this)["hai"].visible = false;
  (*this)["iie"].visible = false;
  setFocus("push");
  answer_ = yes;
  world::playEffect(game_, world::Effect::messagePage);
}

void Textw::click(const std::string& control) {
  if (control == "hai") {
    giveAnswer(true);
  } else if (control == "iie") {
    giveAnswer(false);
  } else if (control == "push") {
    if (!held_.empty()) {
      turnPage();
      return;
    }
    ++messagePage;
    if (messagePage > static_cast<int>(message_.pages.size())) {
      (*this)["mado"].picture.clear();
      close();
      return;
    }
    printText(page(messagePage));
    world::playEffect(game_, world::Effect::messagePage);
  }
}

void Textw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

}  // namespace services
