// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table as the advisor sees it: what the player can see (the cards dealt
// face up since the shuffle, the hands, the stakes) and the buttons open now.

#include "game/advisor/advice.h"
#include "game/table.h"

namespace game::advisor {

// Between deals the next deal is reckoned with the bet in the box, else the
// last deal's bet, else this.
inline constexpr double kDefaultNextStake = 10;

Situation situationOf(const Table& t);

}  // namespace game::advisor
