// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/insurance.h"

#include <cmath>

#include "game/done.h"
#include "game/entry_mode.h"
#include "game/settlement.h"
#include "game/stakes.h"
#include "game/table_rules.h"
#include "platform/text_number.h"
#include "platform/translation.h"

namespace game {

// With a first hand already at 21 or more, the button settles the deal instead. Otherwise it opens
// insurance entry with the box prefilled at the limit, and the limit label copies that box text.
void command12Click(Table& t) {
  if (t.play.firstHandTotal >= 21) {
    settleDeal(t);
    return;
  }
  openStakeEntry(t, kInsuranceEntry);
  t.Text1.setText(platform::plainForm(insuranceLimit(t)));
  t.Label13.visible = true;
  t.Label13.caption = platform::fill(platform::translate("text", "Limit is %1"), {t.Text1.text()});
}

double insuranceLimit(const Table& t) {
  // Rounded down. A stake of 25 with a share of 0.5 gives 12.5, so the limit is 12.
  return std::floor(t.stakes.handBet * rules::kInsuranceShare);
}

// Reads the amount from the box. It rejects a negative amount, one over the limit, or one the bank
// can't cover beside the other stakes; then it returns false and changes nothing. On success it
// locks the chips and restores the bet saved when entry opened.
bool completeInsurance(Table& t) {
  const double stake = platform::leadingNumber(t.Text1.text());
  // A negative stake would be paid when the dealer has no natural.
  Stakes insured = stakesOnTable(t);
  insured.insurance = stake;
  if (stake < 0 || stake > insuranceLimit(t) || !bankCovers(t, insured)) return false;
  t.stakes.insuranceBet = stake;
  for (Control* chip : t.chips())
    chip->enabled = false;
  t.entry.bet = t.entry.savedBet;
  return true;
}

}  // namespace game
