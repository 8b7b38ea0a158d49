// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/hand_odds.h"

#include <algorithm>

namespace game::advisor {
namespace {

// What a hand brings against the dealer's play, by the settlement's rules.
double payAgainst(const DealerOdds& odds, double total, int cards, double stake) {
  double money = 0;
  for (std::size_t k = 0; k < odds.size(); ++k) {
    if (odds[k] == 0) continue;
    const DealerHand& d = kDealerHands[k];
    money += odds[k] * handPayment(handResult(total, d.total), total, cards, stake, d.total, d.cards);
  }
  return money;
}

// The same against the dealer's two cards, when the deal settles at once.
double payAgainstTwo(const TwoCardOdds& odds, double total, int cards, double stake) {
  double money = 0;
  for (std::size_t d = 0; d < odds.size(); ++d) {
    if (odds[d] == 0) continue;
    const double dealer = static_cast<double>(d);
    money += odds[d] * handPayment(handResult(total, dealer), total, cards, stake, dealer, 2);
  }
  return money;
}

// The cards (bit p for p points) that leave the hand at 21 or less.
unsigned standingCards(const PlayerHand& hand) {
  unsigned cards = 0;
  for (int p = 1; p <= kPointValues; ++p)
    if (hand.plus(p).total() <= 21) cards |= 1U << p;
  return cards;
}

}  // namespace

// ---- a single hand ----

double SingleHandOdds::stand(const Shoe& shoe, int up, const PlayerHand& hand, double stake) {
  // A single hand over 21 is settled at once; the dealer does not draw.
  if (hand.total() > 21) return settleNow(shoe, up, hand, stake);
  return payAgainst(dealer_.finalHand(shoe, up), hand.total(), hand.cards, stake);
}

double SingleHandOdds::settleNow(const Shoe& shoe, int up, const PlayerHand& hand, double stake) {
  return payAgainstTwo(dealer_.twoCards(shoe, up), hand.total(), hand.cards, stake);
}

double SingleHandOdds::hitPerUnit(const Shoe& shoe, int up, const PlayerHand& hand) {
  double money = 0;
  // Every card's shoe that leaves the hand at 21 or less is settled below
  // against the dealer's play: their dealer's odds in one go.
  dealer_.prepareAfterEachCard(shoe.forDraw(), up, standingCards(hand));
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = hand.plus(points);
    // 21 stands by itself, over 21 is settled at once.
    money += chance * (next.total() >= 21 ? stand(after, up, next, 1) : bestPerUnit(after, up, next));
  });
  return money;
}

double SingleHandOdds::bestPerUnit(const Shoe& shoe, int up, const PlayerHand& hand) {
  const std::uint64_t key = positionKey(shoe, up, hand);
  if (const double* known = perUnit_.find(key)) return *known;
  const double hitting = hitPerUnit(shoe, up, hand);
  const double best = hand.mustHit() ? hitting : std::max(stand(shoe, up, hand, 1), hitting);
  perUnit_.insert(key, best);
  return best;
}

double SingleHandOdds::hit(const Shoe& shoe, int up, const PlayerHand& hand, double stake) {
  // Hit on 21 or more draws nothing: the hand stands (or is settled).
  if (hand.total() >= 21) return stand(shoe, up, hand, stake);
  // After a hit every payment is the stake itself, so one unit scales.
  return stake * hitPerUnit(shoe, up, hand);
}

double SingleHandOdds::doubleDown(const Shoe& shoe, int up, const PlayerHand& hand, double newStake) {
  // Pressed on 21 or more it settles the deal at once, stake unchanged.
  if (hand.total() >= 21) return settleNow(shoe, up, hand, newStake);
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    money += chance * stand(after, up, hand.plus(points), newStake);
  });
  return money;
}

// ---- the second hand of a split ----

double SecondHandOdds::settle(const Shoe& shoe, const PlayerHand& hand, double stake, bool dealerPlays) {
  const double firstTotal = first_.hand.total();
  const auto firstPays = [&](double dealer, int dealerCards) {
    if (first_.surrendered) return -surrenderCharge(first_.stake);
    return handPayment(handResult(firstTotal, dealer), firstTotal, first_.hand.cards, first_.stake, dealer,
                       dealerCards);
  };
  const double total = hand.total();
  double money = 0;
  // With both hands over 21 the dealer has nothing to beat and draws nothing.
  if (dealerPlays && !(firstTotal > 21 && total > 21)) {
    const DealerOdds odds = dealer_.finalHand(shoe, up_);
    for (std::size_t k = 0; k < odds.size(); ++k) {
      if (odds[k] == 0) continue;
      const DealerHand& d = kDealerHands[k];
      money += odds[k] * (firstPays(d.total, d.cards) + handPayment(handResult(total, d.total), total,
                                                                    hand.cards, stake, d.total, d.cards));
    }
    return money;
  }
  const TwoCardOdds odds = dealer_.twoCards(shoe, up_);
  for (std::size_t d = 0; d < odds.size(); ++d) {
    if (odds[d] == 0) continue;
    const double dealer = static_cast<double>(d);
    money += odds[d] * (firstPays(dealer, 2) +
                        handPayment(handResult(total, dealer), total, hand.cards, stake, dealer, 2));
  }
  return money;
}

double SecondHandOdds::stand(const Shoe& shoe, const PlayerHand& hand) {
  return settle(shoe, hand, stake_, true);
}

double SecondHandOdds::best(const Shoe& shoe, const PlayerHand& hand) {
  if (hand.total() >= 21) return stand(shoe, hand);
  const std::uint64_t key = positionKey(shoe, up_, hand);
  if (const double* known = memo_.find(key)) return *known;
  const double hitting = hit(shoe, hand);
  const double value = hand.mustHit() ? hitting : std::max(stand(shoe, hand), hitting);
  memo_.insert(key, value);
  return value;
}

double SecondHandOdds::hit(const Shoe& shoe, const PlayerHand& hand) {
  if (hand.total() >= 21) return stand(shoe, hand);
  double money = 0;
  dealer_.prepareAfterEachCard(shoe.forDraw(), up_, standingCards(hand));
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    money += chance * best(after, hand.plus(points));
  });
  return money;
}

double SecondHandOdds::doubleDown(const Shoe& shoe, const PlayerHand& hand, double newStake) {
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = hand.plus(points);
    // Deliberate in the table: a doubled second hand over 21 settles at once,
    // the first hand against the dealer's two cards.
    money += chance * settle(after, next, newStake, next.total() <= 21);
  });
  return money;
}

double SecondHandOdds::surrender(const Shoe& shoe) {
  // Settled at once: the first hand against the dealer's two cards.
  PlayerHand none;
  const double withNothing = settle(shoe, none, 0, false);
  return withNothing - surrenderCharge(stake_);
}

}  // namespace game::advisor
