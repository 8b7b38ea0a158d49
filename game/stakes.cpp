// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/stakes.h"

#include "game/play_rules.h"

namespace game {

// Copies the live stakes and whether the deal is split. The surrender flags stay on the table;
// riskOf reads them from there.
Stakes stakesOnTable(const Table& t) {
  return {t.stakes.handBet, t.stakes.secondHandBet, t.stakes.insuranceBet, t.play.isSplit};
}

double stakeOfHandInPlay(const Table& t) {
  // The second stake applies only while a split deal is on hand 2. An unsplit deal, or hand 1 of a
  // split, uses the first hand's stake.
  return t.play.isSplit && t.play.activeHand == 2 ? t.stakes.secondHandBet : t.stakes.handBet;
}

double riskOf(const Table& t, const Stakes& stakes) {
  // A surrendered hand costs half its stake and settles no insurance.
  const auto handRisk = [&stakes](double stake, bool surrendered) {
    // For example, a stake of 10 with insurance 5 risks 15 if played on, or only
    // surrenderCharge(10) if surrendered.
    return surrendered ? surrenderCharge(stake) : stake + stakes.insurance;
  };
  double risk = handRisk(stakes.firstHand, t.play.firstHandSurrendered);
  if (stakes.split) risk += handRisk(stakes.secondHand, t.play.secondHandSurrendered);
  return risk;
}

double stakesAtRisk(const Table& t) {
  // Between deals nothing counts as at risk, whatever amounts are left in the stake fields.
  return t.play.dealInPlay ? riskOf(t, stakesOnTable(t)) : 0;
}

bool bankCovers(const Table& t, const Stakes& proposed) {
  // The risk uses the table's current surrender flags. A bank exactly equal to the risk is enough.
  return riskOf(t, proposed) <= t.money.bankBalance;
}

}  // namespace game
