// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A split played out exactly as the table plays it: the reference the
// advisor's quicker reckoning (split_odds.h) is measured against, in the
// tests and in tests/RELIABILITY.md. Too slow for advice (0.2 to 5 s a
// split from a full deck: every way the first hand can end leaves other
// cards for the second hand and the dealer, and each needs its own
// reckoning of the second hand).
//
// The pair is parted and each hand takes its second card at once
// (game/split.cpp), the first hand in play, then the second; the first
// hand's play is chosen at best knowing the second hand's two cards and
// looking ahead to everything after it; the second hand's play at best from
// the cards left once the first is done; the dealer from what remains.
// Every settlement is the table's own (game/play_rules.h), as SplitOdds
// lists them. Nothing of the play is approximated; the bank is assumed to
// cover every double down of the split at twice the hand's stake.

#include <array>
#include <cstdint>

#include "game/advisor/split_odds.h"

namespace game::advisor {

class ExactSplitOdds {
 public:
  using Terms = SplitTerms;

  explicit ExactSplitOdds(DealerOddsTable& dealer) : dealer_(dealer) {}
  // New terms; forgets what the last ones worked out.
  void reset(const Terms& terms);

  // Splitting a pair of pairCard points, the shoe as it stands before the
  // split: both hands take their second card, then are played at best.
  double split(const Shoe& shoe, int pairCard);

  // The first hand of a split in play, the second holding its two cards.
  // Double Down and Surrender are open to a first hand of two cards only.
  double firstStand(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstHit(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstDoubleDown(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstSurrender(const Shoe& shoe, const PlayerHand& second);

 private:
  double firstBestAfterHit(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstBestOfTwo(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  // The second hand from its two cards, the first hand ended by `end`.
  double secondStart(const Shoe& shoe, const PlayerHand& second, int end);
  double secondBestAfterHit(const Shoe& shoe, const PlayerHand& second, int end);
  double secondHit(const Shoe& shoe, const PlayerHand& second, int end);
  double settle(const Shoe& shoe, const PlayerHand& second, double stake, bool dealerPlays, int end);
  double secondPays(const PlayerHand& second, double stake, double dealer, int dealerCards) const;

  DealerOddsTable& dealer_;
  Terms terms_;
  FirstHandPays pays_;
  FlatMemo<double> firstMemo_;
  FlatMemo<double> secondMemo_;
};

}  // namespace game::advisor
