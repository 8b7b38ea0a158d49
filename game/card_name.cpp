// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/card_name.h"

#include "platform/translation.h"

namespace game {

// Takes a code made of a rank number 1..13 followed by one suit letter and returns its spoken
// name, so "12H" gives "Queen of Hearts". Any other shape gives an empty string.
std::string cardName(std::string_view code) {
  // QT_TRANSLATE_NOOP only marks these names for translation; they are translated when looked up
  // at the end, with kRanks indexed by number minus one.
  static constexpr const char* kRanks[] = {
      QT_TRANSLATE_NOOP("text", "Ace"),   QT_TRANSLATE_NOOP("text", "Two"),
      QT_TRANSLATE_NOOP("text", "Three"), QT_TRANSLATE_NOOP("text", "Four"),
      QT_TRANSLATE_NOOP("text", "Five"),  QT_TRANSLATE_NOOP("text", "Six"),
      QT_TRANSLATE_NOOP("text", "Seven"), QT_TRANSLATE_NOOP("text", "Eight"),
      QT_TRANSLATE_NOOP("text", "Nine"),  QT_TRANSLATE_NOOP("text", "Ten"),
      QT_TRANSLATE_NOOP("text", "Jack"),  QT_TRANSLATE_NOOP("text", "Queen"),
      QT_TRANSLATE_NOOP("text", "King")};
  // A code needs at least one digit and the suit letter.
  if (code.size() < 2) return {};
  const std::string_view rank = code.substr(0, code.size() - 1);
  int number = 0;
  // Digits build the number left to right: "12" gives 1*10 then +2, so 12.
  for (const char digit : rank) {
    if (digit < '0' || digit > '9') return {};
    number = number * 10 + (digit - '0');
  }
  const char suit = code.back();
  const char* suitName = suit == 'C'   ? QT_TRANSLATE_NOOP("text", "Clubs")
                         : suit == 'D' ? QT_TRANSLATE_NOOP("text", "Diamonds")
                         : suit == 'H' ? QT_TRANSLATE_NOOP("text", "Hearts")
                         : suit == 'S' ? QT_TRANSLATE_NOOP("text", "Spades")
                                       : nullptr;
  // Rank text longer than two characters, a number outside 1..13 such as "14S", or an unknown suit
  // letter all give an empty name.
  if (number < 1 || number > 13 || rank.size() > 2 || !suitName) return {};
  return platform::fill(
      platform::translate("text", "%1 of %2"),
      {platform::translate("text", kRanks[number - 1]), platform::translate("text", suitName)});
}

}  // namespace game
