// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every way the dealer's hand can end from one up card (or from any hand), as the multiset of
// cards drawn (the hole card with them) and how many orders of those cards
// the drawing rule allows. The chance of one path in a pool is then the
// number of orders times a product of counts: the same for any pool, so it
// is worked out once per up card and rule, and a pool costs one pass over
// the paths instead of a fresh recursion.

#include <array>
#include <cstdint>
#include <vector>

#include "game/advisor/cards_left.h"
#include "game/play_rules.h"

namespace game::advisor {

struct DealerPath {
  // The cards drawn, as (points, how many) for each kind drawn.
  std::array<std::uint8_t, kPointValues> points{};
  std::array<std::uint8_t, kPointValues> many{};
  std::uint8_t kinds = 0;
  std::uint8_t size = 0;     // cards drawn, the hole card included
  std::uint8_t outcome = 0;  // index into kDealerHands
  double orders = 0;
};

struct DealerPaths {
  std::vector<DealerPath> paths;
  int longest = 0;  // the most cards a path draws
};

// The paths from a dealer's hand (its hard total, its aces, two or more for
// many, its cards: 1 for the up card alone, 3 for three or more) under a
// dealer's ace rule; made when first asked for, kept.
const DealerPaths& dealerPaths(AceRule dealerAces, int hard, int aces, int cards);
inline const DealerPaths& dealerPaths(AceRule dealerAces, int upCard) {
  return dealerPaths(dealerAces, upCard, upCard == 1 ? 1 : 0, 1);
}

}  // namespace game::advisor
