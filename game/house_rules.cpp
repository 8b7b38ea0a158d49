// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/house_rules.h"

#include <cmath>
#include <cstdio>

#include "game/table.h"
#include "game/table_rules.h"
#include "platform/text_number.h"
#include "platform/translation.h"

namespace game {
namespace {

using platform::fill;
using platform::plainForm;
using platform::translate;

// "half" reads better than "0.5 times"; other shares keep their number. Each
// form is the translator's to word; the sentences take it whole.
std::string share(double part) {
  // These are exact comparisons. Any other share, such as 1.5, goes through plainForm into the "%1
  // times" pattern.
  if (part == 0.5) return translate("text", "half");
  if (part == 0.25) return translate("text", "a quarter");
  return fill(translate("text", "%1 times"), {plainForm(part)});
}

// Only a count of exactly 1 takes the singular pattern; 0 takes the plural one.
std::string cards(int count) {
  return fill(count == 1 ? translate("text", "%1 card") : translate("text", "%1 cards"), {plainForm(count)});
}

}  // namespace

// Aggregate initialisation is positional. The order here must follow RuleNumbers field by field,
// because swapping two of the doubles would still compile and put a wrong number into a sentence.
RuleNumbers playedRules() {
  return {kDeckSize,
          rules::kCardsDealtPerShuffle,
          rules::kDealerStandsOn,
          rules::kNaturalPays,
          rules::kNaturalBonus,
          rules::kInsuranceShare,
          rules::kInsurancePays,
          rules::kSurrenderShare,
          rules::kDoubleDownTimes,
          rules::kBankLimitForLoans,
          rules::kDebtLimit,
          rules::kLeastBankAfterPayment,
          rules::kStartingBank};
}

// Each sentence is one pattern, so a translation may put its numbers in
// another order; where the English form changes with a number, the whole
// sentence has a form for each.
std::vector<std::string> houseRules(const RuleNumbers& n) {
  // The cards left in the deck when it is shuffled again. A deck of 52 with 51 dealt gives 1,
  // which picks the singular "is never dealt" sentence below; any other count, 0 included, takes
  // the plural one.
  const int neverDealt = n.deckSize - n.cardsDealtPerShuffle;
  // The sentences come back in this order. Where a pattern uses %1 twice, as in the dealer's
  // sentence, the one argument fills both places.
  return {
      fill(neverDealt == 1
               ? translate(
                     "text",
                     "One deck of %1. Once %2 have been dealt, the whole deck is shuffled again before the "
                     "next card, even in the middle of a deal; %3 of each shuffle is never dealt.")
               : translate(
                     "text",
                     "One deck of %1. Once %2 have been dealt, the whole deck is shuffled again before the "
                     "next card, even in the middle of a deal; %3 of each shuffle are never dealt."),
           {cards(n.deckSize), cards(n.cardsDealtPerShuffle), cards(neverDealt)}),
      fill(translate("text",
                     "A bet must be more than 0 and no more than your bank. A new player's bank is %1."),
           {plainForm(n.startingBank)}),
      fill(translate(
               "text",
               "The dealer draws below %1 and stands on every %1, a soft one too. The dealer counts an ace "
               "as 11 only when holding exactly one ace; your aces count as 11 whenever that does not take "
               "you over 21."),
           {plainForm(n.dealerStandsOn)}),
      fill(translate(
               "text",
               "A win pays your stake, a loss costs it and a push gives it back. A natural (21 with your "
               "first two cards) pays %1 the stake, rounded down to a whole amount."),
           {share(n.naturalPays)}),
      translate(
          "text",
          "A hand that reaches 21 stands by itself. If your first two cards make 21 and the dealer's up "
          "card is not an ace, the dealer plays at once."),
      translate(
          "text",
          "A hand over 21 loses at once, except a split hand: it waits for the dealer, and if the dealer "
          "goes over 21 too, it is a push."),
      fill(translate(
               "text",
               "Double Down, before you take a card: raise the stake of the hand in play to at most %1 what "
               "it was, and never below it; you get exactly one more card."),
           {share(n.doubleDownTimes)}),
      fill(translate(
               "text",
               "Insurance, offered while the dealer's up card is an ace and before you take a card: up to %1 "
               "your stake, rounded down. It pays %2 itself when the dealer has a natural and is lost "
               "otherwise. After a split it is settled once for each hand."),
           {share(n.insuranceShare), share(n.insurancePays)}),
      fill(translate(
               "text",
               "Surrender, before you take a card: you give up the hand and lose %1 its stake, rounded down. "
               "A single hand's surrender ends the deal with the hole card still down, and the insurance is "
               "neither paid nor charged."),
           {share(n.surrenderShare)}),
      translate(
          "text",
          "Split: a pair of the same rank (two kings, not a king and a queen) may be split once into two "
          "hands. The second hand's stake is the first hand's, rounded to a whole amount."),
      fill(
          translate(
              "text",
              "A split hand's 21 with two cards counts as a natural and is paid as one. A natural against "
              "the dealer's 21 of three or more cards is a push with a bonus of %1 its stake, rounded down."),
          {share(n.naturalBonus)}),
      fill(translate(
               "text",
               "Loans: File > Add to Bank Balance lends you money up to a bank of %1. What you borrow is "
               "added to your debt, which stops growing at %2, though the loan is paid in full. Pay Debt "
               "pays back at most what you owe and leaves at least %3 in the bank."),
           {plainForm(n.bankLimitForLoans), plainForm(n.debtLimit), plainForm(n.leastBankAfterPayment)}),
  };
}

// With no edge yet, the sentence says so. The window's refresh calls this again and replaces the
// text once the advisor has a value.
std::string houseEdgeSentence(std::optional<double> edge) {
  if (!edge) return translate("text", "The house edge under best play is being worked out.");
  char hundredths[32];
  // The magnitude goes in with two decimals, and the sign only chooses the sentence. An edge of
  // 0.0052 shows "0.52" as the house's share; -0.003 shows "0.30" as the player's gain; exactly 0
  // falls on the house sentence.
  std::snprintf(hundredths, sizeof hundredths, "%.2f", std::fabs(*edge) * 100);
  return fill(*edge >= 0
                  ? translate("text",
                              "Played at best from a new deck with an even bet, the house keeps %1 in every "
                              "100 staked, as the advisor works it out (Help > Advice).")
                  : translate("text",
                              "Played at best from a new deck with an even bet, the player gains %1 in "
                              "every 100 staked, as the advisor works it out (Help > Advice)."),
              {hundredths});
}

}  // namespace game
