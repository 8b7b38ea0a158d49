// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bankroll/player_file.h"

#include "game/bankroll/bank_label.h"
#include "game/table_rules.h"
#include "platform/text_file.h"
#include "platform/text_number.h"
#include "platform/translation.h"

namespace game {

// The player file sits in the table's data folder and holds two lines: the bank balance, then the
// debt.
std::filesystem::path playerFilePath(const Table& t) {
  return t.dataFolder / "user.dat";
}

// Only a read that yields exactly two lines restores bank and debt, each from its line's leading
// number. Any other outcome sets the starting bank and no debt and shows them. A read with some
// other count of lines takes the else branch below, like a missing file, and the file is rewritten
// with the defaults.
void loadPlayerFile(Table& t) {
  const std::filesystem::path file = playerFilePath(t);
  const platform::LinesRead read = platform::readLinesOf(file, 2);
  if (read.outcome == platform::LinesRead::Outcome::Read && read.lines.size() == 2) {
    t.money.bankBalance = platform::leadingNumber(read.lines[0]);
    t.money.debt = platform::leadingNumber(read.lines[1]);
    showBank(t);
    return;
  }
  if (read.outcome == platform::LinesRead::Outcome::Unreadable) {
    // The saved bank may be worth more than the defaults: play on with them,
    // but leave the file alone and say so once.
    t.money.playerFileProblem = read.reason;
    // The reason is kept in playerFileProblem so that savePlayerFileOnLeaving asks before
    // replacing the unread file.
    t.host.messageBox(platform::fill(platform::translate("text",
                                                         "Your saved bank balance and debt could not be "
                                                         "read from %1 (%2). This game starts with a "
                                                         "bank of %3 and no debt."),
                                     {file.string(), read.reason, platform::plainForm(rules::kStartingBank)}),
                      platform::MessageButtons::Ok);
  } else {
    // No message when the defaults cannot be written: the game goes on with
    // them and tries again on Exit.
    platform::writeLinesReplacing(file, {platform::plainForm(rules::kStartingBank), "0"});
  }
  t.money.bankBalance = rules::kStartingBank;
  t.money.debt = 0;
  showBank(t);
}

// Values are written in signed form and read back through leadingNumber. The result is whether
// writeLinesReplacing succeeded.
bool savePlayerFile(Table& t) {
  return platform::writeLinesReplacing(
      playerFilePath(t), {platform::signedForm(t.money.bankBalance), platform::signedForm(t.money.debt)});
}

// Returns an empty string when the file was saved or the player chose to keep it. Otherwise it
// returns a message, which saveOnLeaving joins with the statistics' message.
std::string savePlayerFileOnLeaving(Table& t) {
  const std::filesystem::path file = playerFilePath(t);
  if (!t.money.playerFileProblem.empty()) {
    const auto answer = t.host.messageBox(
        platform::fill(platform::translate("text",
                                           "Your saved bank balance and debt in %1 could not "
                                           "be read when this game started (%2). Replace that "
                                           "file with this game's bank balance and debt?\n\nOK "
                                           "replaces it; Cancel leaves it as it is."),
                       {file.string(), t.money.playerFileProblem}),
        platform::MessageButtons::OkCancel);
    // Cancel keeps the unread file untouched and counts as no failure, so no message follows.
    if (answer == platform::MessageAnswer::Cancel) return {};
  }
  if (!savePlayerFile(t))
    return platform::fill(platform::translate("text", "Your bank balance and debt could not be saved to %1."),
                          {file.string()});
  return {};
}

}  // namespace game
