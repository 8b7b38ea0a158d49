// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/table_situation.h"

#include <algorithm>
#include <cmath>

#include "game/double_down.h"
#include "game/entry_mode.h"
#include "game/stakes.h"
#include "game/table_rules.h"
#include "platform/text_number.h"

namespace game::advisor {
namespace {

int pointsOf(double rank) {
  return static_cast<int>(cardPoints(rank));
}

PlayerHand handOf(const HandCards& cards, int cardCount) {
  PlayerHand hand;
  for (int n = 1; n <= cardCount && n <= kDeckSize; ++n) {
    const int points = pointsOf(cards[static_cast<std::size_t>(n)]);
    hand.hard += points;
    hand.aces += points == 1 ? 1 : 0;
  }
  hand.cards = cardCount;
  return hand;
}

// The cards of this deck the player has not seen: all but those dealt face
// up since the shuffle. A face-down card stays among them.
Shoe shoeOf(const Table& t) {
  std::array<int, kPointValues> counts{};
  counts.fill(4);
  counts[kPointValues - 1] = 16;
  const auto& faceDown = t.deck.faceDownCodes;
  for (int row = 1; row <= t.deck.deckPosition && row < t.MSFlexGrid1.rows(); ++row) {
    const std::string code = t.MSFlexGrid1.textMatrix(row, 1);
    if (std::find(faceDown.begin(), faceDown.end(), code) != faceDown.end()) continue;
    const int points = pointsOf(platform::leadingNumber(code));
    if (points < 1 || points > kPointValues) continue;
    int& left = counts[static_cast<std::size_t>(points - 1)];
    if (left > 0) --left;
  }
  // The deck's bottom card is never dealt, nor are cards already dealt face
  // down.
  return {CardsLeft::of(counts), 1 + static_cast<int>(faceDown.size())};
}

bool open(const Control& c) {
  return c.enabled && c.visible;
}

// The most a double down can raise the hand in play's stake to: twice it,
// or as far as the bank covers; the stake itself when the bank covers no
// more.
double doubleStakeOf(const Table& t) {
  const double stake = stakeOfHandInPlay(t);
  const bool secondHand = t.play.isSplit && t.play.activeHand == 2;
  if (inEntryMode(t, kDoubleDownEntry)) {
    double typed = platform::leadingNumber(t.Text1.text());
    if (secondHand) typed = std::nearbyint(typed);
    if (acceptsDoubledStake(t, typed)) return typed;
  }
  double most =
      std::min(stake * rules::kDoubleDownTimes, stake + t.money.bankBalance - riskOf(t, stakesOnTable(t)));
  if (secondHand) most = std::floor(most);
  return acceptsDoubledStake(t, most) ? most : stake;
}

Situation::Moment momentOf(const Table& t) {
  using Moment = Situation::Moment;
  if (!t.play.dealInPlay) return Moment::BetweenDeals;
  if (inEntryMode(t, kDoubleDownEntry)) return Moment::DoubleDownEntry;
  if (inEntryMode(t, kInsuranceEntry)) return Moment::InsuranceEntry;
  if (!open(t.Command3) && !open(t.Command4) && !open(t.Command11)) return Moment::DealerTurn;
  return t.play.isSplit && t.play.activeHand == 2 ? Moment::SecondHand : Moment::FirstHand;
}

}  // namespace

Situation situationOf(const Table& t) {
  Situation s;
  s.moment = momentOf(t);
  s.shoe = shoeOf(t);
  if (s.moment == Situation::Moment::BetweenDeals) {
    const bool betting = inEntryMode(t, kBetEntry) && t.entry.bet > 0;
    s.nextStake = betting ? t.entry.bet : t.entry.lastDealBet > 0 ? t.entry.lastDealBet : kDefaultNextStake;
    return s;
  }
  s.up = pointsOf(t.play.dealerCards[2]);
  s.first = handOf(t.play.firstHandCards, t.play.firstHandCardCount);
  s.second = handOf(t.play.secondHandCards, t.play.secondHandCardCount);
  s.firstStake = t.stakes.handBet;
  s.secondStake = t.stakes.secondHandBet;
  s.insurance = t.stakes.insuranceBet;
  s.split = t.play.isSplit;
  s.handInPlay = t.play.isSplit && t.play.activeHand == 2 ? 2 : 1;
  s.firstSurrendered = t.play.firstHandSurrendered;
  s.canHit = open(t.Command3);
  s.canStand = open(t.Command4);
  s.canDoubleDown = open(t.Command11);
  s.canSplit = open(t.Command14);
  s.canSurrender = open(t.Command13);
  s.canInsure = open(t.Command12);
  s.doubleStake = doubleStakeOf(t);
  return s;
}

}  // namespace game::advisor
