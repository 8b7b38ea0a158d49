// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advisor: for the table as it stands, the expected result of every
// action the player can take, worked out from the cards not yet seen since
// the shuffle and the table's own rules (game/play_rules.h). Between deals,
// the expected result of the next deal played at best.

#include <atomic>
#include <string_view>
#include <vector>

#include "game/advisor/exact_split_odds.h"
#include "game/advisor/hand_odds.h"
#include "game/advisor/split_odds.h"

namespace game::advisor {

enum class Action { Hit, Stand, DoubleDown, Split, Surrender, Insurance };

// The action's button caption.
std::string_view actionName(Action action);

// What the advisor needs of the table: plain numbers, no controls.
struct Situation {
  enum class Moment {
    BetweenDeals,
    FirstHand,        // the first (or only) hand in play
    SecondHand,       // the second hand of a split in play
    DoubleDownEntry,  // the amount of a double down is being entered
    InsuranceEntry,   // the amount of insurance is being entered
    DealerTurn,       // nothing left to choose
  };
  Moment moment = Moment::BetweenDeals;
  Shoe shoe;   // the cards not seen, the hole card among them
  int up = 0;  // the dealer's up card, in points
  PlayerHand first, second;
  double firstStake = 0, secondStake = 0, insurance = 0;
  bool split = false;
  int handInPlay = 1;  // 2 once play has passed to the second hand of a split
  bool firstSurrendered = false;
  // The buttons open now.
  bool canHit = false, canStand = false, canDoubleDown = false, canSplit = false, canSurrender = false,
       canInsure = false;
  double doubleStake = 0;  // what a double down raises the hand in play's stake to
  double nextStake = 0;    // between deals: the bet the next deal would start with

  bool operator==(const Situation&) const = default;
};

struct ActionValue {
  Action action;
  // The deal's expected result from here per 1 of the stake of the hand in
  // play; Insurance's is per 1 of the insurance stake.
  double perUnit;
  bool approximate;  // Split, and Hit and Double Down of a split's first hand, are
};

struct Advice {
  // Best first; Insurance, in its own unit, after the others.
  std::vector<ActionValue> actions;
  bool betweenDeals = false;
  double nextDealPerUnit = 0;  // between deals: the next deal's expected result per 1 staked
};

class Advisor {
 public:
  explicit Advisor(AceRule dealerAces = AceRule::SingleAce);

  Advice advise(const Situation& s);
  // The expected result of a deal dealt now with this stake and played at
  // best, in money.
  double nextDeal(const Shoe& shoe, double stake);
  // The house's expected take per 1 staked from a new deck under best play
  // (an even stake, so the halves the table rounds down are whole).
  double houseEdge();

  // Lays out every dealer path now (a fraction of a second) rather than
  // each when first needed.
  void prepare();

  // A long reckoning (the next deal, the house edge) checks this flag and
  // gives up, with a result of NaN, once it is set.
  void cancelWhen(const std::atomic<bool>* flag) { cancel_ = flag; }

  DealerOddsTable& dealer() { return dealer_; }
  SingleHandOdds& single() { return single_; }

  // The value of splitting a pair of pairCard points, the shoe as it stands
  // before the split, played at best (SplitOdds, approximate).
  double splitPair(const Shoe& shoe, int pairCard, const SplitTerms& terms);
  // splitPair (and so the next deal and the house edge) by the exact form
  // instead: a reference figure only, minutes of CPU for the house edge
  // (tests/RELIABILITY.md).
  void useExactSplits(bool exact) { exactSplits_ = exact; }

 private:
  void adviseFirstHand(const Situation& s, Advice& advice);
  void adviseSecondHand(const Situation& s, Advice& advice);
  void adviseSplitFirstHand(const Situation& s, Advice& advice);
  double insurancePerUnit(const Shoe& shoe, int up);

  DealerOddsTable dealer_;
  SingleHandOdds single_;
  SplitOdds split_;
  ExactSplitOdds exactSplit_;
  bool exactSplits_ = false;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace game::advisor
