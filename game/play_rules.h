// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table's rules as plain functions of numbers. The handlers play with
// them and the advisor (game/advisor/) reckons with them, so a rule changed
// here changes both.

namespace game {

enum class AceRule {
  AnyAce,     // a player's hand: one ace counts 11 whenever it has one
  SingleAce,  // the dealer's hand: only a hand with exactly one ace
};

enum class HandResult { User, Dealer, Draw };

// A card's points: its rank, a face card 10, an ace 1.
inline double cardPoints(double rank) {
  return rank > 10 ? 10 : rank;
}

// The hand's total with one ace counted 11, or 0 when no ace may count 11.
double softTotal(double hard, int aces, AceRule rule);

// The total the table plays by: the soft total while it is 21 or less.
double countedTotal(double hard, int aces, AceRule rule);

// True while the dealer must take another card.
bool dealerDraws(double dealerTotal);

// Two cards making 21.
bool isNatural(double total, int cardCount);

// A hand's total against the dealer's. Deliberate: a bust hand against a
// bust dealer is a push.
HandResult handResult(double handTotal, double dealerTotal);

// What one hand's stake brings the bank at settlement, the insurance apart:
// a won natural paid 1.5 times rounded down, and a natural held to a push by
// the dealer's 21 of three or more cards given half its stake, rounded down.
double handPayment(HandResult result, double handTotal, int handCardCount, double stake, double dealerTotal,
                   int dealerCardCount);

// What an insurance stake brings the bank, each time a hand settles it.
double insurancePayment(double insuranceBet, bool dealerNatural);

// What a surrendered hand costs.
double surrenderCharge(double stake);

}  // namespace game
