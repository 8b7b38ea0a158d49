// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the dealer's hand ends, over the cards the player has not seen: the
// hole card comes from those cards, then the dealer draws by the table's
// rule. Exact, by recursion over the cards left, memoised on the cards left
// and the dealer's hand.

#include <array>

#include "game/advisor/cards_left.h"
#include "game/advisor/flat_memo.h"
#include "game/play_rules.h"

namespace game::advisor {

struct DealerPaths;

// The dealer's final hands the settlement tells apart: 17 to 21 of three or
// more cards, a bust, and a natural.
struct DealerHand {
  double total;
  int cards;
};
inline constexpr std::array<DealerHand, 7> kDealerHands{
    {{17, 3}, {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {21, 2}}};
using DealerOdds = std::array<double, kDealerHands.size()>;
inline constexpr std::size_t kDealerBust = 5;
inline constexpr std::size_t kDealerNatural = 6;

// The dealer's two cards as they stand when the deal is settled without the
// dealer drawing, by counted total 0..21.
using TwoCardOdds = std::array<double, 22>;

class DealerOddsTable {
 public:
  // The textbook dealer counts an ace as 11 whenever it can; the table's own
  // rule is the single-ace one (a test swaps the rule to check the figures).
  explicit DealerOddsTable(AceRule dealerAces = AceRule::SingleAce) : aces_(dealerAces) {}

  // The dealer's final hand when it plays out; the hole card is still among
  // the shoe's cards.
  DealerOdds finalHand(const Shoe& shoe, int upCard);
  // Works out finalHand for the shoe less each card it can deal next, in one
  // pass over the paths where the shoe keeps enough cards (about the cost of
  // two of them): a player's position needs them, for its next card. Only
  // when two or more of the wanted ones (bit p for p points) are not known.
  void prepareAfterEachCard(const Shoe& shoe, int upCard, unsigned wanted = ~0U);
  // The dealer's two cards alone.
  TwoCardOdds twoCards(const Shoe& shoe, int upCard) const;
  // Lays out the paths of every up card and every hand the dealer draws to.
  void prepare() const;
  // The chance that the hole card makes a natural.
  double naturalChance(const Shoe& shoe, int upCard) const;

 private:
  DealerOdds drawFrom(const Shoe& shoe, int hard, int aces, bool moreThanTwo);
  DealerOdds standsOn(double total, bool moreThanTwo) const;
  DealerOdds byPaths(const Shoe& shoe, const DealerPaths& paths) const;
  static std::uint64_t dealKey(const Shoe& shoe, int upCard) {
    return shoe.key() | static_cast<std::uint64_t>(upCard) << 53;
  }

  AceRule aces_;
  // About 10 MB each at most: a long session forgets, rather than grow.
  FlatMemo<DealerOdds> hands_{1 << 16};
  FlatMemo<DealerOdds> deals_{1 << 16};
};

}  // namespace game::advisor
