// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/split_odds.h"

#include <algorithm>

namespace game::advisor {

namespace split_end {

int of(const PlayerHand& hand, bool doubled) {
  const double total = hand.total();
  const int end = total > 21 ? kBust : isNatural(total, hand.cards) ? kNatural : static_cast<int>(total);
  return end + (doubled ? kDoubled : 0);
}

}  // namespace split_end

using namespace split_end;

FirstHandPays::FirstHandPays(const SplitTerms& terms) {
  for (int end = 0; end < kEnds; ++end) {
    const auto e = static_cast<std::size_t>(end);
    if (end == kSurrendered) {
      // The charge alone: a surrendered hand settles no insurance.
      againstPlay[e].fill(-surrenderCharge(terms.firstStake));
      againstTwo[e].fill(-surrenderCharge(terms.firstStake));
      secondMaySurrender[e] = true;
      continue;
    }
    const bool doubled = end >= kDoubled;
    const int base = end % kDoubled;
    const double stake = doubled ? terms.firstDoubled : terms.firstStake;
    const double total = base == kBust ? 22 : base == kNatural ? 21 : base;
    const int cards = base == kNatural ? 2 : 3;
    const auto pays = [&](double dealer, int dealerCards) {
      return handPayment(handResult(total, dealer), total, cards, stake, dealer, dealerCards) +
             insurancePayment(terms.insurance, isNatural(dealer, dealerCards));
    };
    for (std::size_t k = 0; k < kDealerHands.size(); ++k)
      againstPlay[e][k] = pays(kDealerHands[k].total, kDealerHands[k].cards);
    for (std::size_t d = 0; d < againstTwo[e].size(); ++d)
      againstTwo[e][d] = pays(static_cast<double>(d), 2);
    // The buttons the table leaves open when play passes to the second hand.
    secondMaySurrender[e] = doubled || (base == kNatural && terms.surrenderOpen);
  }
  for (std::size_t e = 0; e < againstPlay.size(); ++e) {
    std::size_t row = 0;
    while (row < playRowCount && playRows[row] != againstPlay[e])
      ++row;
    if (row == playRowCount) playRows[playRowCount++] = againstPlay[e];
    playRow[e] = static_cast<std::uint8_t>(row);
  }
}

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

bool firstBust(int end) {
  return end != kSurrendered && end % kDoubled == kBust;
}

}  // namespace

void SplitOdds::reset(const Terms& terms) {
  terms_ = terms;
  pays_ = FirstHandPays(terms);
  firstMemo_.forget();
  secondMemo_.forget();
  secondKnown_ = false;
}

// ---- the second hand, for every end of the first at once ----

void SplitOdds::settle(const Shoe& shoe, const PlayerHand& second, double stake, bool dealerPlays,
                       SecondValues& out) {
  const double total = second.total();
  const bool secondBust = total > 21;
  const auto secondPays = [&](double dealer, int dealerCards) {
    double paid = handPayment(handResult(total, dealer), total, second.cards, stake, dealer, dealerCards);
    if (terms_.insurance != 0) paid += insurancePayment(terms_.insurance, isNatural(dealer, dealerCards));
    return paid;
  };
  if (dealerPlays) {
    const DealerOdds odds = dealer_.finalHand(shoe, terms_.up);
    double own = 0;
    for (std::size_t k = 0; k < odds.size(); ++k)
      if (odds[k] != 0) own += odds[k] * secondPays(kDealerHands[k].total, kDealerHands[k].cards);
    std::array<double, kEnds> rows;
    for (std::size_t r = 0; r < pays_.playRowCount; ++r) {
      const DealerOdds& first = pays_.playRows[r];
      double money = own;
      for (std::size_t k = 0; k < odds.size(); ++k)
        money += odds[k] * first[k];
      rows[r] = money;
    }
    for (std::size_t e = 0; e < out.size(); ++e)
      out[e] = rows[pays_.playRow[e]];
    // With both hands over 21 the dealer has nothing to beat and draws nothing.
    if (!secondBust) return;
  }
  const TwoCardOdds odds = dealer_.twoCards(shoe, terms_.up);
  std::array<std::size_t, kPointValues> totals{};
  std::size_t many = 0;
  double own = 0;
  for (std::size_t d = 0; d < odds.size(); ++d) {
    if (odds[d] == 0) continue;
    totals[many++] = d;
    own += odds[d] * secondPays(static_cast<double>(d), 2);
  }
  for (int end = 0; end < kEnds; ++end) {
    if (dealerPlays && !firstBust(end)) continue;
    const TwoCardOdds& first = pays_.againstTwo[static_cast<std::size_t>(end)];
    double money = own;
    for (std::size_t i = 0; i < many; ++i)
      money += odds[totals[i]] * first[totals[i]];
    out[static_cast<std::size_t>(end)] = money;
  }
}

void SplitOdds::secondHit(const Shoe& shoe, const PlayerHand& second, SecondValues& money) {
  money.fill(0);
  SecondValues next;
  // Every card's shoe settles somewhere below: their dealer's odds in one go.
  dealer_.prepareAfterEachCard(shoe.forDraw(), terms_.up);
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand hand = second.plus(points);
    // 21 or more: the dealer plays at once.
    if (hand.total() >= 21) {
      settle(after, hand, terms_.secondStake, true, next);
    } else {
      next = secondBestAfterHit(after, hand);
    }
    for (std::size_t e = 0; e < money.size(); ++e)
      money[e] += chance * next[e];
  });
}

SplitOdds::SecondValues SplitOdds::secondBestAfterHit(const Shoe& shoe, const PlayerHand& second) {
  const std::uint64_t key = compactShoe(shoe) | handBits(second) << 35;
  if (const SecondValues* known = secondMemo_.find(key)) return *known;
  SecondValues value;
  secondHit(shoe, second, value);
  if (!second.mustHit()) {
    SecondValues standing;
    settle(shoe, second, terms_.secondStake, true, standing);
    for (std::size_t e = 0; e < value.size(); ++e)
      value[e] = std::max(value[e], standing[e]);
  }
  secondMemo_.insert(key, value);
  return value;
}

SplitOdds::SecondValues SplitOdds::secondStart(const Shoe& shoe, const PlayerHand& second) {
  SecondValues value;
  settle(shoe, second, terms_.secondStake, true, value);
  // Two cards making 21: the dealer plays as play reaches the hand.
  if (second.total() >= 21) return value;
  SecondValues other;
  secondHit(shoe, second, other);
  for (std::size_t e = 0; e < value.size(); ++e)
    value[e] = std::max(value[e], other[e]);
  SecondValues doubled{};
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    const PlayerHand hand = second.plus(points);
    // Deliberate in the table: a doubled second hand over 21 settles at once.
    settle(after, hand, terms_.secondDoubled, hand.total() <= 21, other);
    for (std::size_t e = 0; e < doubled.size(); ++e)
      doubled[e] += chance * other[e];
  });
  const TwoCardOdds odds = dealer_.twoCards(shoe, terms_.up);
  for (std::size_t e = 0; e < value.size(); ++e) {
    value[e] = std::max(value[e], doubled[e]);
    if (!pays_.secondMaySurrender[e]) continue;
    // Settled at once: the first hand against the dealer's two cards.
    double surrendered = -surrenderCharge(terms_.secondStake);
    for (std::size_t d = 0; d < odds.size(); ++d)
      surrendered += odds[d] * pays_.againstTwo[e][d];
    value[e] = std::max(value[e], surrendered);
  }
  return value;
}

const SplitOdds::SecondValues& SplitOdds::secondFor(const Shoe& shoe, const PlayerHand& second) {
  if (!secondKnown_ || !(secondShoe_ == shoe) || !(secondHand_ == second)) {
    secondValues_ = secondStart(shoe, second);
    secondShoe_ = shoe;
    secondHand_ = second;
    secondKnown_ = true;
  }
  return secondValues_;
}

// ---- the first hand: its own cards exactly, the second's values by its end ----

double SplitOdds::firstHitFrom(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                               std::uint64_t secondKey) {
  // Hit on 21 or more draws nothing: play passes to the second hand.
  if (first.total() >= 21) return after[static_cast<std::size_t>(of(first, false))];
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& next) {
    const PlayerHand hand = first.plus(points);
    money += chance * (hand.total() >= 21 ? after[static_cast<std::size_t>(of(hand, false))]
                                          : firstBestAfterHit(next, hand, after, secondKey));
  });
  return money;
}

double SplitOdds::firstBestAfterHit(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                                    std::uint64_t secondKey) {
  const std::uint64_t key = compactShoe(shoe) | handBits(first) << 35 | secondKey << 41;
  if (const double* known = firstMemo_.find(key)) return *known;
  double value = firstHitFrom(shoe, first, after, secondKey);
  if (!first.mustHit()) value = std::max(value, after[static_cast<std::size_t>(of(first, false))]);
  firstMemo_.insert(key, value);
  return value;
}

double SplitOdds::firstBestOfTwo(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                                 std::uint64_t secondKey) {
  const double standing = after[static_cast<std::size_t>(of(first, false))];
  // A two-card 21 is a natural, and play passes to the second hand at once.
  if (first.total() >= 21) return standing;
  double doubled = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe&) {
    doubled += chance * after[static_cast<std::size_t>(of(first.plus(points), true))];
  });
  double value = std::max({standing, firstHitFrom(shoe, first, after, secondKey), doubled});
  if (terms_.surrenderOpen) value = std::max(value, after[kSurrendered]);
  return value;
}

double SplitOdds::split(const Shoe& shoe, int pairCard) {
  const PlayerHand one{pairCard, pairCard == 1 ? 1 : 0, 1};
  // The second hand's reckoning for each second card it can take, from the
  // cards left at the split less that card.
  std::array<SecondValues, kPointValues + 1> second{};
  dealer_.prepareAfterEachCard(shoe.forDraw(), terms_.up);
  forEachCard(shoe.forDraw(), [&](int b, double, const Shoe& after) {
    second[static_cast<std::size_t>(b)] = secondStart(after, one.plus(b));
  });
  // The first hand takes its card, then the second: both before any play.
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int a, double chanceA, const Shoe& afterA) {
    forEachCard(afterA.forDraw(), [&](int b, double chanceB, const Shoe& afterB) {
      money +=
          chanceA * chanceB *
          firstBestOfTwo(afterB, one.plus(a), second[static_cast<std::size_t>(b)], handBits(one.plus(b)));
    });
  });
  return money;
}

double SplitOdds::firstStand(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  return secondFor(shoe, second)[static_cast<std::size_t>(of(first, false))];
}

double SplitOdds::firstSurrender(const Shoe& shoe, const PlayerHand& second) {
  return secondFor(shoe, second)[kSurrendered];
}

double SplitOdds::firstDoubleDown(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  const SecondValues& after = secondFor(shoe, second);
  double money = 0;
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe&) {
    money += chance * after[static_cast<std::size_t>(of(first.plus(points), true))];
  });
  return money;
}

double SplitOdds::firstHit(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second) {
  const SecondValues after = secondFor(shoe, second);
  return firstHitFrom(shoe, first, after, handBits(second));
}

}  // namespace game::advisor
