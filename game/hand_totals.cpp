// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hand_totals.h"

#include "platform/text_number.h"
#include "platform/translation.h"

namespace game {

// Sums the points of slots 1..kDeckSize. A slot holding 0 adds nothing, since cardPoints gives
// back ranks up to 10 unchanged. For example, ace and 7 give hard 8 with one ace, so the soft
// total is 18 under either rule.
HandCount countHand(const HandCards& cards, AceRule rule) {
  HandCount count;
  int aces = 0;
  for (int n = 1; n <= kDeckSize; ++n) {
    const double v = cardPoints(cards[static_cast<std::size_t>(n)]);
    if (v == 1) ++aces;
    count.hard += v;
  }
  count.soft = softTotal(count.hard, aces, rule);
  return count;
}

// Hard 8 with soft 18 reads as both numbers in the "%1 or %2" pattern. A soft total of 0, or of 22
// and over, shows the hard total alone.
std::string handText(const HandCount& count) {
  std::string text = platform::signedForm(count.hard);
  if (count.soft > 0 && count.soft < 22)
    text = platform::fill(platform::translate("text", "%1 or %2"), {text, platform::signedForm(count.soft)});
  return text;
}

// Under SingleAce, ace, ace, nine counts hard 11 with soft 0, so the dealer plays 11.
void updateDealerTotal(Table& t) {
  t.play.dealerTotal = countHand(t.play.dealerCards, AceRule::SingleAce).counted();
}

// The fields are references into t, so a PlayerHand must not outlive the table.
PlayerHand firstHand(Table& t) {
  return {t.play.firstHandCards, t.play.firstHandCardCount, t.play.firstHandTotal, t.Label5, "User"};
}

PlayerHand secondHand(Table& t) {
  return {t.play.secondHandCards, t.play.secondHandCardCount, t.play.secondHandTotal, t.Label6, "User2"};
}

// Taken by value, but every field is a reference, so the total and caption written here land in
// the table.
void updateHandTotal(PlayerHand hand) {
  const HandCount count = countHand(hand.cards, AceRule::AnyAce);
  hand.total = count.counted();
  hand.totalLabel.caption = handText(count);
}

}  // namespace game
