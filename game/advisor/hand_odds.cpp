// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/hand_odds.h"

#include <algorithm>

#include "game/table_rules.h"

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

// ---- a split hand still to be played ----

template <typename Next>
SplitHandOdds::Value SplitHandOdds::overNextCard(const Shoe& shoe, Next&& next) {
  Value value;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const Value v = next(after, points);
    value.money += chance * v.money;
    value.bust += chance * v.bust;
    value.shift += chance * v.shift;
    for (std::size_t k = 0; k < value.ends.size(); ++k)
      value.ends[k] += chance * v.ends[k];
  });
  return value;
}

SplitHandOdds::Value SplitHandOdds::stand(const Shoe& shoe, const PlayerHand& hand, double stake,
                                          bool doubled) {
  (void)shoe;
  const double total = hand.total();
  Value value;
  const std::size_t end = total > 21                     ? 23
                          : isNatural(total, hand.cards) ? 22
                                                         : static_cast<std::size_t>(total);
  value.ends[end + (doubled ? kEnds : 0)] = 1;
  value.money = payAgainst(dealerPlays_, total, hand.cards, stake);
  if (total <= 21) return value;
  const double unplayed = payAgainstTwo(dealerStands_, total, hand.cards, stake);
  value.bust = 1;
  value.shift = unplayed - value.money;
  return value;
}

SplitHandOdds::Value SplitHandOdds::hit(const Shoe& shoe, const PlayerHand& hand) {
  return overNextCard(shoe,
                      [&](const Shoe& after, int points) { return bestAfterHit(after, hand.plus(points)); });
}

SplitHandOdds::Value SplitHandOdds::doubleDown(const Shoe& shoe, const PlayerHand& hand) {
  return overNextCard(shoe, [&](const Shoe& after, int points) {
    return stand(after, hand.plus(points), doubleStake_, true);
  });
}

SplitHandOdds::Value SplitHandOdds::bestAfterHit(const Shoe& shoe, const PlayerHand& hand) {
  if (hand.total() >= 21) return stand(shoe, hand, stake_);
  const std::uint64_t key = positionKey(shoe, up_, hand);
  if (const Value* known = memo_.find(key)) return *known;
  const Value hitting = hit(shoe, hand);
  Value value = hitting;
  if (!hand.mustHit()) {
    const Value standing = stand(shoe, hand, stake_);
    if (standing.money >= hitting.money) value = standing;
  }
  memo_.insert(key, value);
  return value;
}

SplitHandOdds::Value SplitHandOdds::best(const Shoe& shoe, const PlayerHand& hand) {
  if (hand.cards > 2) return bestAfterHit(shoe, hand);
  // A split hand of two cards making 21 stands by itself (and is paid as a
  // natural).
  const Value standing = stand(shoe, hand, stake_);
  if (hand.total() >= 21) return standing;
  Value value = standing;
  const Value hitting = hit(shoe, hand);
  if (hitting.money > value.money) value = hitting;
  if (doubleStake_ > 0) {
    const Value doubled = doubleDown(shoe, hand);
    if (doubled.money > value.money) value = doubled;
  }
  return value;
}

// ---- the second hand after each end of the first ----

SecondHandAfter::SecondHandAfter(DealerOddsTable& dealer, int up, const SplitHandOdds::Ends& firstEnds,
                                 double firstStake, double firstDoubled, double stake)
    : dealer_(dealer), up_(up), stake_(stake) {
  for (std::size_t k = 0; k < kEnds; ++k) {
    if (firstEnds[k] < 1e-12) continue;
    ends_.push_back(k);
    const std::size_t end = k % SplitHandOdds::kEnds;
    const bool doubled = k >= SplitHandOdds::kEnds;
    first_[k] = end == 23   ? PlayerHand{22, 0, 3}
                : end == 22 ? PlayerHand{11, 1, 2}
                            : PlayerHand{static_cast<int>(end), 0, 3};
    firstStake_[k] = doubled ? firstDoubled : firstStake;
    // Surrender stays open to the second hand only after a double down of
    // the first, or a first hand of 21 at the split.
    canSurrender_[k] = doubled || end == 22;
    const double total = first_[k].total();
    for (std::size_t o = 0; o < kDealerHands.size(); ++o) {
      const DealerHand& d = kDealerHands[o];
      firstAgainstPlay_[k][o] =
          handPayment(handResult(total, d.total), total, first_[k].cards, firstStake_[k], d.total, d.cards);
    }
    for (std::size_t d = 0; d < firstAgainstTwo_[k].size(); ++d) {
      const double two = static_cast<double>(d);
      firstAgainstTwo_[k][d] =
          handPayment(handResult(total, two), total, first_[k].cards, firstStake_[k], two, 2);
    }
  }
}

SecondHandAfter::Values SecondHandAfter::settle(const Shoe& shoe, const PlayerHand& hand, double stake,
                                                bool dealerPlays) {
  const double total = hand.total();
  const DealerOdds plays = dealer_.finalHand(shoe, up_);
  const TwoCardOdds stands = dealer_.twoCards(shoe, up_);
  // The second hand's own part, the same whatever the first hand did.
  double secondPlayed = 0, secondUnplayed = 0;
  for (std::size_t o = 0; o < plays.size(); ++o) {
    const DealerHand& d = kDealerHands[o];
    if (plays[o] != 0)
      secondPlayed +=
          plays[o] * handPayment(handResult(total, d.total), total, hand.cards, stake, d.total, d.cards);
  }
  for (std::size_t d = 0; d < stands.size(); ++d) {
    const double dealer = static_cast<double>(d);
    if (stands[d] != 0) {
      secondUnplayed +=
          stands[d] * handPayment(handResult(total, dealer), total, hand.cards, stake, dealer, 2);
    }
  }
  Values money{};
  for (std::size_t k : ends_) {
    double value = 0;
    // With both hands over 21 the dealer has nothing to beat and draws nothing.
    if (dealerPlays && !(first_[k].total() > 21 && total > 21)) {
      value = secondPlayed;
      for (std::size_t o = 0; o < plays.size(); ++o)
        value += plays[o] * firstAgainstPlay_[k][o];
    } else {
      value = secondUnplayed;
      for (std::size_t d = 0; d < stands.size(); ++d)
        value += stands[d] * firstAgainstTwo_[k][d];
    }
    money[k] = value;
  }
  return money;
}

SecondHandAfter::Values SecondHandAfter::hit(const Shoe& shoe, const PlayerHand& hand) {
  Values money{};
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const Values next = bestAfterHit(after, hand.plus(points));
    for (std::size_t k : ends_)
      money[k] += chance * next[k];
  });
  return money;
}

SecondHandAfter::Values SecondHandAfter::bestAfterHit(const Shoe& shoe, const PlayerHand& hand) {
  if (hand.total() >= 21) return settle(shoe, hand, stake_, true);
  const std::uint64_t key = positionKey(shoe, up_, hand);
  if (const Values* known = memo_.find(key)) return *known;
  Values value = hit(shoe, hand);
  if (!hand.mustHit()) {
    const Values standing = settle(shoe, hand, stake_, true);
    for (std::size_t k : ends_)
      value[k] = std::max(value[k], standing[k]);
  }
  memo_.insert(key, value);
  return value;
}

SecondHandAfter::Values SecondHandAfter::best(const Shoe& shoe, const PlayerHand& hand) {
  // Two cards making 21: the dealer plays at once.
  if (hand.total() >= 21) return settle(shoe, hand, stake_, true);
  Values value = hit(shoe, hand);
  const Values standing = settle(shoe, hand, stake_, true);
  Values doubled{};
  const double doubleStake = stake_ * rules::kDoubleDownTimes;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = hand.plus(points);
    // Deliberate in the table: a doubled second hand over 21 settles at once.
    const Values v = settle(after, next, doubleStake, next.total() <= 21);
    for (std::size_t k : ends_)
      doubled[k] += chance * v[k];
  });
  const TwoCardOdds stands = dealer_.twoCards(shoe, up_);
  for (std::size_t k : ends_) {
    value[k] = std::max({value[k], standing[k], doubled[k]});
    if (!canSurrender_[k]) continue;
    // Surrendered, the deal settles at once: the first hand against the
    // dealer's two cards.
    double surrendered = -surrenderCharge(stake_);
    for (std::size_t d = 0; d < stands.size(); ++d)
      surrendered += stands[d] * firstAgainstTwo_[k][d];
    value[k] = std::max(value[k], surrendered);
  }
  return value;
}

}  // namespace game::advisor
