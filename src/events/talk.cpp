// Signs and talkers, and the people of the village once the game is cleared.
#include "events/event_text.h"
#include "events/events.h"
#include "services/textw.h"
#include "world/person_kinds.h"

namespace events {

namespace {

bool isCrest(int t) {
  return world::itemClass(t) == world::ItemClass::crest;
}

// A condition form: "/" N1 "/" N2 "/" A1 "+" A2 with B1 "+" B2 in text 2.
void talkWithCondition(world::Game& game, const Text& text1, const Text& text2,
                       const std::string& who) {
  Offer offer = cutOffer(game, text1, who + "'s text 1");
  bool goalMet = isCrest(offer.n2) ? crestOwned(game, offer.n2) : bagHolds(game, offer.n2);
  if (goalMet) {
    services::showMessage(
        game, {fitted(itemName(game, offer.n2), 8) + U"をてにいれたのなら、先を急いで！"});
    return;
  }
  bool holds;
  if (offer.n1 > world::goldAbove) {
    holds = game.heroGold > offer.n1;
  } else if (isCrest(offer.n1)) {
    holds = crestOwned(game, offer.n1);
  } else {
    holds = bagHolds(game, offer.n1);
  }
  auto [page1, page2] = holds ? splitAtPlus(game, text2, who + "'s text 2")
                              : splitAtPlus(game, offer.rest, who + "'s text 1");
  services::showMessage(game, {page1, page2});
}

}  // namespace

void talkTo(world::Game& game, int n) {
  game.messageCaption =
      world::personRole(game.map.personKind[n]) == world::PersonRole::sign ? U"看板" : U"会話";
  Text text1 = withHeroName(game, game.map.personText[1][n]);
  Text text2 = withHeroName(game, game.map.personText[2][n]);
  std::string who = "person " + std::to_string(n);
  if (!text1.empty() && text1[0] == U'?') {
    auto [yes, no] = splitAtPlus(game, text2, who + "'s text 2");
    services::askYesNo(game, text1.substr(1), yes, no);
  } else if (!text1.empty() && text1[0] == U'/') {
    talkWithCondition(game, text1, text2, who);
  } else {
    services::showMessage(game, {text1, text2});
  }
}

void talkAfterClear(world::Game& game, int n) {
  game.messageCaption = U"会話";
  if (n > 4 || n < 1) n = 4;
  services::showMessage(game, {withHeroName(game, game.endingLines[1][n]),
                               withHeroName(game, game.endingLines[2][n])});
}

}  // namespace events
