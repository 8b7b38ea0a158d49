// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player's hand is worth from where it stands, in bank money, for
// each way of going on. Exact for a single hand and for the second hand of a
// split (the first hand is finished then); a hand of a split still to be
// played is approximated (see SplitHandOdds).

#include <vector>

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

// A hand of a split still to be played, as if alone against the dealer: the
// dealer plays out, and a bust hand pushes against a bust dealer. When the
// other hand busts too the dealer does not draw and the bust loses: `shift`
// is what that costs per unit of the other hand's bust chance, which the
// caller lends it as if the two were independent. Approximated: the play is
// chosen as if the other hand never busted; the dealer's odds are those of
// the cards unseen when the split is reckoned, whatever the hands take; and
// a doubled or surrendered second hand that settles before the dealer draws
// is left out.
class SplitHandOdds {
 public:
  // How the hand ends, for the second hand to be played after it: by its
  // total 0 to 21, a two-card 21 (22), over 21 (23); doubled or not.
  static constexpr std::size_t kEnds = 24;
  using Ends = std::array<double, 2 * kEnds>;
  struct Value {
    double money = 0;
    double bust = 0;   // the chance that this hand ends over 21
    double shift = 0;  // money added per unit of the other hand's bust chance
    Ends ends{};       // the chance of each end; doubled ends after the first kEnds
    double with(double otherBusts) const { return money + otherBusts * shift; }
  };
  SplitHandOdds(DealerOddsTable& dealer, const Shoe& dealerShoe, int up, double stake, double doubleStake)
      : up_(up),
        stake_(stake),
        doubleStake_(doubleStake),
        dealerPlays_(dealer.finalHand(dealerShoe, up)),
        dealerStands_(dealer.twoCards(dealerShoe, up)) {}

  // Best play from a hand of two cards or more, Double Down open with two.
  Value best(const Shoe& shoe, const PlayerHand& hand);
  Value stand(const Shoe& shoe, const PlayerHand& hand, double stake, bool doubled = false);
  Value hit(const Shoe& shoe, const PlayerHand& hand);
  Value doubleDown(const Shoe& shoe, const PlayerHand& hand);

 private:
  Value bestAfterHit(const Shoe& shoe, const PlayerHand& hand);
  template <typename Next>
  Value overNextCard(const Shoe& shoe, Next&& next);

  int up_;
  double stake_;
  double doubleStake_;
  DealerOdds dealerPlays_;
  TwoCardOdds dealerStands_;
  FlatMemo<Value> memo_;
};

// The second hand of a split played at best after each way the first hand
// can end (SplitHandOdds::Ends), with every settlement of the table and the
// dealer's odds of the cards unseen at each position: one recursion gives the
// value for every end at once.
class SecondHandAfter {
 public:
  static constexpr std::size_t kEnds = 2 * SplitHandOdds::kEnds;
  using Values = std::array<double, kEnds>;
  SecondHandAfter(DealerOddsTable& dealer, int up, const SplitHandOdds::Ends& firstEnds, double firstStake,
                  double firstDoubled, double stake);

  // Best play of the second hand from its two cards, for each end.
  Values best(const Shoe& shoe, const PlayerHand& hand);

 private:
  Values settle(const Shoe& shoe, const PlayerHand& hand, double stake, bool dealerPlays);
  Values bestAfterHit(const Shoe& shoe, const PlayerHand& hand);
  Values hit(const Shoe& shoe, const PlayerHand& hand);

  DealerOddsTable& dealer_;
  int up_;
  double stake_;
  std::vector<std::size_t> ends_;  // the ends that can happen
  std::array<PlayerHand, kEnds> first_{};
  std::array<double, kEnds> firstStake_{};
  std::array<bool, kEnds> canSurrender_{};
  // What the first hand of each end brings against each final dealer hand,
  // and against each total of the dealer's two cards.
  std::array<DealerOdds, kEnds> firstAgainstPlay_{};
  std::array<TwoCardOdds, kEnds> firstAgainstTwo_{};
  FlatMemo<Values> memo_;
};

// The key of a player position in a memo: the shoe, the hand's hard total
// and whether it holds an ace, and the dealer's up card.
inline std::uint64_t positionKey(const Shoe& shoe, int up, const PlayerHand& hand) {
  return shoe.key() | static_cast<std::uint64_t>(hand.hard) << 53 |
         static_cast<std::uint64_t>(hand.aces > 0) << 58 | static_cast<std::uint64_t>(up) << 59;
}

}  // namespace game::advisor
