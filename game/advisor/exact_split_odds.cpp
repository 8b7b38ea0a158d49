// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/exact_split_odds.h"

#include <algorithm>

namespace game::advisor {

using namespace split_end;
namespace {

// The shoe in 35 bits: no point value but the tens has more than four cards
// in a deck, so three bits each hold them, five the tens, three the cards
// that cannot be dealt; the rest of a memo key holds the hands.
std::uint64_t compactShoe(const Shoe& shoe) {
  const std::uint64_t k = shoe.pool.key();
  std::uint64_t c = 0;
  for (int p = 0; p < kPointValues - 1; ++p)
    c |= ((k >> (5 * p)) & 7U) << (3 * p);
  c |= ((k >> (5 * (kPointValues - 1))) & 31U) << 27;
  c |= static_cast<std::uint64_t>(shoe.undealable < 7 ? shoe.undealable : 7) << 32;
  return c;
}

std::uint64_t handBits(const PlayerHand& hand) {
  return static_cast<std::uint64_t>(hand.hard) | static_cast<std::uint64_t>(hand.aces > 0) << 5;
}

}  // namespace

void ExactSplitOdds::reset(const Terms& terms) {
  terms_ = terms;
  pays_ = FirstHandPays(terms);
  firstMemo_.forget();
  secondMemo_.forget();
}

double ExactSplitOdds::secondPays(const PlayerHand& second, double stake, double dealer,
                                  int dealerCards) const {
  const double total = second.total();
  double paid = handPayment(handResult(total, dealer), total, second.cards, stake, dealer, dealerCards);
  if (terms_.insurance != 0) paid += insurancePayment(terms_.insurance, isNatural(dealer, dealerCards));
  return paid;
}

double ExactSplitOdds::settle(const Shoe& shoe, const PlayerHand& second, double stake, bool dealerPlays,
                              int end) {
  const auto e = static_cast<std::size_t>(end);
  const bool firstBust = end != kSurrendered && end % kDoubled == kBust;
  double money = 0;
  // With both hands over 21 the dealer has nothing to beat and draws nothing.
  if (dealerPlays && !(firstBust && second.total() > 21)) {
    const DealerOdds odds = dealer_.finalHand(shoe, terms_.up);
    for (std::size_t k = 0; k < odds.size(); ++k) {
      if (odds[k] == 0) continue;
      const DealerHand& d = kDealerHands[k];
      money += odds[k] * (pays_.againstPlay[e][k] + secondPays(second, stake, d.total, d.cards));
    }
    return money;
  }
  const TwoCardOdds odds = dealer_.twoCards(shoe, terms_.up);
  for (std::size_t d = 0; d < odds.size(); ++d) {
    if (odds[d] == 0) continue;
    money += odds[d] * (pays_.againstTwo[e][d] + secondPays(second, stake, static_cast<double>(d), 2));
  }
  return money;
}

// ---- the second hand, the first one ended ----

double ExactSplitOdds::secondHit(const Shoe& shoe, const PlayerHand& second, int end) {
  double money = 0;
  dealer_.prepareAfterEachCard(shoe.forDraw(), terms_.up);
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = second.plus(points);
    // 21 or more: the dealer plays at once.
    money += chance * (next.total() >= 21 ? settle(after, next, terms_.secondStake, true, end)
                                          : secondBestAfterHit(after, next, end));
  });
  return money;
}

double ExactSplitOdds::secondBestAfterHit(const Shoe& shoe, const PlayerHand& second, int end) {
  const std::uint64_t key =
      compactShoe(shoe) | handBits(second) << 35 | static_cast<std::uint64_t>(end) << 42;
  if (const double* known = secondMemo_.find(key)) return *known;
  double value = secondHit(shoe, second, end);
  if (!second.mustHit()) value = std::max(value, settle(shoe, second, terms_.secondStake, true, end));
  secondMemo_.insert(key, value);
  return value;
}

double ExactSplitOdds::secondStart(const Shoe& shoe, const PlayerHand& second, int end) {
  // Two cards making 21: the dealer plays as play reaches the hand.
  if (second.total() >= 21) return settle(shoe, second, terms_.secondStake, true, end);
  const std::uint64_t key = compactShoe(shoe) | handBits(second) << 35 | std::uint64_t{1} << 41 |
                            static_cast<std::uint64_t>(end) << 42;
  if (const double* known = secondMemo_.find(key)) return *known;
  double value = std::max(settle(shoe, second, terms_.secondStake, true, end), secondHit(shoe, second, end));
  double doubled = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = second.plus(points);
    // Deliberate in the table: a doubled second hand over 21 settles at once.
    doubled += chance * settle(after, next, terms_.secondDoubled, next.total() <= 21, end);
  });
  value = std::max(value, doubled);
  if (pays_.secondMaySurrender[static_cast<std::size_t>(end)]) {
    // Settled at once: the first hand against the dealer's two cards.
    const TwoCardOdds odds = dealer_.twoCards(shoe, terms_.up);
    double surrendered = -surrenderCharge(terms_.secondStake);
    for (std::size_t d = 0; d < odds.size(); ++d)
      surrendered += odds[d] * pays_.againstTwo[static_cast<std::size_t>(end)][d];
    value = std::max(value, surrendered);
  }
  secondMemo_.insert(key, value);
  return value;
}

// ---- the first hand, the second waiting with its two cards ----

double ExactSplitOdds::firstStand(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  return secondStart(shoe, second, split_end::of(first, false));
}

double ExactSplitOdds::firstSurrender(const Shoe& shoe, const PlayerHand& second) {
  return secondStart(shoe, second, kSurrendered);
}

double ExactSplitOdds::firstDoubleDown(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    money += chance * secondStart(after, second, split_end::of(first.plus(points), true));
  });
  return money;
}

double ExactSplitOdds::firstHit(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  // Hit on 21 or more draws nothing: play passes to the second hand.
  if (first.total() >= 21) return firstStand(shoe, first, second);
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand next = first.plus(points);
    money += chance * (next.total() >= 21 ? secondStart(after, second, split_end::of(next, false))
                                          : firstBestAfterHit(after, next, second));
  });
  return money;
}

double ExactSplitOdds::firstBestAfterHit(const Shoe& shoe, const PlayerHand& first,
                                         const PlayerHand& second) {
  const std::uint64_t key = compactShoe(shoe) | handBits(first) << 35 | handBits(second) << 41;
  if (const double* known = firstMemo_.find(key)) return *known;
  double value = firstHit(shoe, first, second);
  if (!first.mustHit()) value = std::max(value, firstStand(shoe, first, second));
  firstMemo_.insert(key, value);
  return value;
}

double ExactSplitOdds::firstBestOfTwo(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  // A two-card 21 is a natural and play passes to the second hand at once.
  if (first.total() >= 21) return secondStart(shoe, second, split_end::of(first, false));
  double value = std::max(
      {firstStand(shoe, first, second), firstHit(shoe, first, second), firstDoubleDown(shoe, first, second)});
  if (terms_.surrenderOpen) value = std::max(value, firstSurrender(shoe, second));
  return value;
}

double ExactSplitOdds::split(const Shoe& shoe, int pairCard) {
  // The first hand takes its card, then the second: both before any play.
  const PlayerHand one{pairCard, pairCard == 1 ? 1 : 0, 1};
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int a, double chanceA, const Shoe& afterA) {
    forEachCard(afterA.forDraw(), [&](int b, double chanceB, const Shoe& afterB) {
      money += chanceA * chanceB * firstBestOfTwo(afterB, one.plus(a), one.plus(b));
    });
  });
  return money;
}

}  // namespace game::advisor
