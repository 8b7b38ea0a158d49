// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player's hand is worth from where it stands, in bank money, for
// each way of going on. Exact for a single hand and for the second hand of a
// split (the first hand is finished then); a split still to be played is
// split_odds.h's.

#include "game/advisor/dealer_odds.h"

namespace game::advisor {

// A player's hand: its hard total, whether it holds an ace, its cards.
struct PlayerHand {
  int hard = 0;
  int aces = 0;
  int cards = 0;
  double total() const { return countedTotal(hard, aces, AceRule::AnyAce); }
  // No card can take it over 21 and every card raises its total, so taking
  // one and standing beats standing now: the dealer's cards come from the
  // same unseen cards either way. Its stand need not be worked out.
  bool mustHit() const { return aces == 0 && hard <= 11; }
  PlayerHand plus(int points) const { return {hard + points, aces + (points == 1 ? 1 : 0), cards + 1}; }
  bool operator==(const PlayerHand&) const = default;
};

// A single hand (no split): the dealer plays unless the hand busts, which is
// settled at once.
class SingleHandOdds {
 public:
  explicit SingleHandOdds(DealerOddsTable& dealer) : dealer_(dealer) {}

  double stand(const Shoe& shoe, int up, const PlayerHand& hand, double stake);
  // Hit, and play on at best (Hit and Stand only after a hit).
  double hit(const Shoe& shoe, int up, const PlayerHand& hand, double stake);
  // One card for the stake raised to newStake, then the hand stands.
  double doubleDown(const Shoe& shoe, int up, const PlayerHand& hand, double newStake);
  // Settled at once against the dealer's two cards: Double Down or Insurance
  // pressed on a hand of 21 or more.
  double settleNow(const Shoe& shoe, int up, const PlayerHand& hand, double stake);

 private:
  double bestPerUnit(const Shoe& shoe, int up, const PlayerHand& hand);
  double hitPerUnit(const Shoe& shoe, int up, const PlayerHand& hand);

  DealerOddsTable& dealer_;
  FlatMemo<double> perUnit_;  // three cards or more: every payment is the stake
};

// The second hand of a split, the first one finished: both hands settle
// against the dealer's one play (or his two cards where the table settles
// at once). Exact.
class SecondHandOdds {
 public:
  struct FirstHand {
    PlayerHand hand;
    double stake = 0;
    bool surrendered = false;
  };
  SecondHandOdds(DealerOddsTable& dealer, int up, FirstHand first, double stake)
      : dealer_(dealer), up_(up), first_(first), stake_(stake) {}

  double stand(const Shoe& shoe, const PlayerHand& hand);
  double hit(const Shoe& shoe, const PlayerHand& hand);
  double doubleDown(const Shoe& shoe, const PlayerHand& hand, double newStake);
  double surrender(const Shoe& shoe);

 private:
  double settle(const Shoe& shoe, const PlayerHand& hand, double stake, bool dealerPlays);
  double best(const Shoe& shoe, const PlayerHand& hand);

  DealerOddsTable& dealer_;
  int up_;
  FirstHand first_;
  double stake_;
  FlatMemo<double> memo_;
};

// The key of a player position in a memo: the shoe, the hand's hard total
// and whether it holds an ace, and the dealer's up card.
inline std::uint64_t positionKey(const Shoe& shoe, int up, const PlayerHand& hand) {
  return shoe.key() | static_cast<std::uint64_t>(hand.hard) << 53 |
         static_cast<std::uint64_t>(hand.aces > 0) << 58 | static_cast<std::uint64_t>(up) << 59;
}

}  // namespace game::advisor
