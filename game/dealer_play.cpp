// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dealer_play.h"

#include "game/card_display.h"
#include "game/deck.h"
#include "game/hand_totals.h"
#include "game/play_rules.h"
#include "game/settlement.h"

namespace game {

// Turns the controls over to the dealer, refreshes both hand totals so the bust test below reads
// current values, draws for the dealer, and always ends in settleDeal, even when both hands are
// over 21.
void dealerPlay(Table& t) {
  t.Command3.enabled = false;
  t.Command4.enabled = false;
  t.Command11.enabled = false;
  t.Command13.enabled = false;
  t.Shape1.visible = false;
  t.Shape2.visible = false;
  t.Label1.visible = true;
  t.Label4.visible = true;
  updateSecondHandTotal(t);
  updateFirstHandTotal(t);
  // Only a split can have both hands over 21; then there is nothing to beat.
  if (!(t.play.firstHandTotal > 21 && t.play.secondHandTotal > 21)) {
    // updateDealerTotal runs after each card, so the loop stops once the total reaches the stand
    // number. The count goes up before the store, so a third card lands in slot 3; countHand reads
    // slots from 1, so slot 0 is never counted.
    while (dealerDraws(t.play.dealerTotal)) {
      const DrawnCard card = drawCard(t);
      t.play.dealerCardCount += 1;
      t.play.dealerCards[static_cast<std::size_t>(t.play.dealerCardCount)] = card.rank;
      updateDealerTotal(t);
      showCard(t, card.code, "Dealer");
    }
  }
  settleDeal(t);
}

}  // namespace game
