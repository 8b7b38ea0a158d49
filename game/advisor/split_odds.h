// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A split, as the advisor reckons it: the play the table allows, with one
// thing approximated to keep every advice within its time.
//
// As the table plays it (game/split.cpp and the handlers): one split; the
// pair is parted and each hand takes its second card at once, the first hand
// is played, then the second. A two-card 21 of either hand is a natural
// (paid 1.5 rounded down; the half-stake bonus against the dealer's 21 of
// three cards or more) and play passes on by itself. Both hands over 21 and
// the dealer draws nothing; a doubled second hand over 21, or a surrendered
// second hand, settles the deal at once, the first hand against the dealer's
// two cards; the insurance is settled once by each hand not surrendered;
// Surrender is open to the second hand only after the first was doubled or
// surrendered, or was a two-card 21 with Surrender still open at the split.
// Every payment is game/play_rules.h's.
//
// Exact:
// - the first hand's own draws: each card comes from the cards truly left
//   (the second hand's two cards out), and each choice compares every way
//   of going on, knowing the second hand's cards and looking ahead to the
//   second hand's play and every settlement above;
// - from the cards they draw from (below), the second hand's play at best,
//   the dealer's hand and the settlement of both hands together, after each
//   way the first hand can end.
// Approximated: the second hand and the dealer draw from the cards left
// when the second hand had its two cards, as if the first hand's cards
// beyond the pair card (its second card and its hits) were still among
// them: one reckoning of the second hand then serves every way the first
// can end (all 49 at once, SecondValues), where the exact form
// (exact_split_odds.h) needs one for each set of cards the first hand can
// take and is some hundreds of times slower. In play (the first hand's
// choices) the cards the first hand holds so far are out, so its Stand and
// Surrender, which take no more cards for it, are exact. Measured against
// the exact form: within 0.012 of the first stake over the pairs tried
// (tests/RELIABILITY.md). Assumed, as in the exact form: the bank covers
// every double down of a split not yet made at twice the hand's stake.

#include <array>
#include <cstdint>

#include "game/advisor/hand_odds.h"

namespace game::advisor {

// The stakes and buttons of a split.
struct SplitTerms {
  int up = 0;
  double firstStake = 0;
  double firstDoubled = 0;  // what a double down raises the first hand's stake to
  double secondStake = 0;
  double secondDoubled = 0;
  double insurance = 0;       // settled once by each hand not surrendered
  bool surrenderOpen = true;  // Surrender open at the split (closed once insured)
};

// How the first hand ended, as the settlement tells it apart: its total
// 0..21, a two-card 21 (22), over 21 (23); the same doubled (+24);
// surrendered (48).
namespace split_end {
inline constexpr int kNatural = 22, kBust = 23, kDoubled = 24, kSurrendered = 48, kEnds = 49;
int of(const PlayerHand& hand, bool doubled);
}  // namespace split_end

// What the first hand brings, its insurance with it, by its end: against
// each final dealer hand and each total of the dealer's two cards; and
// whether the table leaves Surrender open to the second hand.
struct FirstHandPays {
  std::array<DealerOdds, split_end::kEnds> againstPlay{};
  std::array<TwoCardOdds, split_end::kEnds> againstTwo{};
  std::array<bool, split_end::kEnds> secondMaySurrender{};
  // The rows of againstPlay told apart (every total below 17 is paid alike
  // against a dealer who plays), and each end's row.
  std::array<DealerOdds, split_end::kEnds> playRows{};
  std::size_t playRowCount = 0;
  std::array<std::uint8_t, split_end::kEnds> playRow{};
  explicit FirstHandPays(const SplitTerms& terms);
  FirstHandPays() = default;
};

class SplitOdds {
 public:
  using Terms = SplitTerms;
  // The value of the deal from the second hand's position on, for every
  // way the first hand can end.
  using SecondValues = std::array<double, split_end::kEnds>;

  explicit SplitOdds(DealerOddsTable& dealer) : dealer_(dealer) {}
  // New terms; forgets what the last ones worked out.
  void reset(const Terms& terms);

  // Splitting a pair of pairCard points, the shoe as it stands before the
  // split.
  double split(const Shoe& shoe, int pairCard);

  // The first hand of a split in play, the second holding its two cards.
  // Double Down and Surrender are open to a first hand of two cards only.
  double firstStand(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstHit(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstDoubleDown(const Shoe& shoe, const PlayerHand& first, const PlayerHand& second);
  double firstSurrender(const Shoe& shoe, const PlayerHand& second);

 private:
  // The second hand from its two cards, at best, for every end of the first.
  SecondValues secondStart(const Shoe& shoe, const PlayerHand& second);
  SecondValues secondBestAfterHit(const Shoe& shoe, const PlayerHand& second);
  void secondHit(const Shoe& shoe, const PlayerHand& second, SecondValues& money);
  void settle(const Shoe& shoe, const PlayerHand& second, double stake, bool dealerPlays, SecondValues& out);
  // The second hand's start values as the first hand's choices see them.
  const SecondValues& secondFor(const Shoe& shoe, const PlayerHand& second);

  double firstHitFrom(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                      std::uint64_t secondKey);
  double firstBestAfterHit(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                           std::uint64_t secondKey);
  double firstBestOfTwo(const Shoe& shoe, const PlayerHand& first, const SecondValues& after,
                        std::uint64_t secondKey);

  DealerOddsTable& dealer_;
  Terms terms_;
  FirstHandPays pays_;
  FlatMemo<double> firstMemo_;
  // About 400 bytes a position; under a thousand a split from a new deck.
  FlatMemo<SecondValues> secondMemo_{std::size_t{1} << 12};
  // secondFor's last answer.
  Shoe secondShoe_;
  PlayerHand secondHand_;
  bool secondKnown_ = false;
  SecondValues secondValues_{};
};

}  // namespace game::advisor
