// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The house edge of this table under the advisor's best play, worked out
// once per run on the advisor's thread for House Rules.

#include <optional>

#include "game/table.h"

namespace game::advisor {

// The house's expected take per 1 staked; nothing until it is worked out.
std::optional<double> knownHouseEdge();

// Starts working it out, unless it is known already.
void askHouseEdge(Table& t);

}  // namespace game::advisor
