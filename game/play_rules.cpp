// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/play_rules.h"

#include <cmath>

#include "game/table_rules.h"

namespace game {

double softTotal(double hard, int aces, AceRule rule) {
  // Deliberate: the dealer counts an ace as 11 only when it holds a single
  // ace, so ace, ace, nine is 11 for the dealer but 21 for the player.
  const bool qualifies = rule == AceRule::AnyAce ? aces >= 1 : aces == 1;
  return qualifies ? hard + 10 : 0;
}

double countedTotal(double hard, int aces, AceRule rule) {
  const double soft = softTotal(hard, aces, rule);
  return soft > 0 && soft < 22 ? soft : hard;
}

bool dealerDraws(double dealerTotal) {
  // Stands on every 17, soft 17 included.
  return dealerTotal < rules::kDealerStandsOn;
}

bool isNatural(double total, int cardCount) {
  return total == 21 && cardCount == 2;
}

HandResult handResult(double h, double d) {
  if (h <= 21) {
    if (d > 21 || h > d) return HandResult::User;
    return h == d ? HandResult::Draw : HandResult::Dealer;
  }
  return d <= 21 ? HandResult::Dealer : HandResult::Draw;
}

double handPayment(HandResult result, double handTotal, int handCardCount, double stake, double dealerTotal,
                   int dealerCardCount) {
  const bool natural = isNatural(handTotal, handCardCount);
  double paid = 0;
  switch (result) {
    case HandResult::User:
      paid = natural ? std::floor(rules::kNaturalPays * stake) : stake;
      break;
    case HandResult::Dealer:
      paid = -stake;
      break;
    case HandResult::Draw:
      break;
  }
  if (natural && dealerTotal == 21 && dealerCardCount > 2) paid += std::floor(rules::kNaturalBonus * stake);
  return paid;
}

double insurancePayment(double insuranceBet, bool dealerNatural) {
  return dealerNatural ? rules::kInsurancePays * insuranceBet : -insuranceBet;
}

double surrenderCharge(double stake) {
  return std::floor(stake * rules::kSurrenderShare);
}

}  // namespace game
