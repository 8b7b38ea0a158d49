// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/dealer_paths.h"

#include <map>
#include <mutex>
#include <tuple>

#include "game/advisor/dealer_odds.h"

namespace game::advisor {
namespace {

// No pool holds more of a kind than a deck does.
int mostOf(int points) {
  return points == kPointValues ? 16 : 4;
}

struct Walk {
  AceRule rule;
  std::map<std::array<int, kPointValues>, std::pair<double, int>> found;  // drawn -> orders, outcome
  std::array<int, kPointValues> drawn{};

  // Depth-first over every draw: each card added to drawn is taken back after its branch, so drawn
  // holds just the current path's cards when a stop is recorded.
  void from(int hard, int aces, int cards) {
    const double total = countedTotal(hard, aces, rule);
    if (!dealerDraws(total)) {
      // Orders of the same cards meet at one key; 5 then 6 and 6 then 5, when the dealer draws
      // through both, bring orders to 2.
      auto& [orders, outcome] = found[drawn];
      orders += 1;
      outcome = outcomeOf(total, cards);
      return;
    }
    for (int p = 1; p <= kPointValues; ++p) {
      int& n = drawn[static_cast<std::size_t>(p - 1)];
      if (n == mostOf(p)) continue;
      ++n;
      // The ace count is capped at 2, the same cap the cache key applies.
      from(hard + p, aces + (p == 1) > 2 ? 2 : aces + (p == 1), cards + 1);
      --n;
    }
  }
  static int outcomeOf(double total, int cards) {
    if (total > 21) return static_cast<int>(kDealerBust);
    if (isNatural(total, cards)) return static_cast<int>(kDealerNatural);
    // Standing totals from 17 up index from 0: 17 gives 0, 21 gives 4.
    return static_cast<int>(total) - 17;
  }
};

DealerPaths makePaths(AceRule rule, int hard, int aces, int cards) {
  Walk walk{rule, {}, {}};
  walk.from(hard, aces, cards);
  DealerPaths made;
  // The map iterates drawn in key order, so the paths come out in the same order on every run.
  for (const auto& [drawn, found] : walk.found) {
    DealerPath path;
    for (int p = 1; p <= kPointValues; ++p) {
      const int n = drawn[static_cast<std::size_t>(p - 1)];
      if (n == 0) continue;
      path.points[path.kinds] = static_cast<std::uint8_t>(p);
      path.many[path.kinds] = static_cast<std::uint8_t>(n);
      ++path.kinds;
      path.size = static_cast<std::uint8_t>(path.size + n);
    }
    path.orders = found.first;
    path.outcome = static_cast<std::uint8_t>(found.second);
    if (path.size > made.longest) made.longest = path.size;
    made.paths.push_back(path);
  }
  return made;
}

}  // namespace

const DealerPaths& dealerPaths(AceRule dealerAces, int hard, int aces, int cards) {
  static std::mutex made;
  static std::map<std::tuple<AceRule, int, int, int>, DealerPaths> paths;
  // Aces past 2 and cards past 3 are clamped, so those hands share one entry.
  const auto key = std::make_tuple(dealerAces, hard, aces > 2 ? 2 : aces, cards > 3 ? 3 : cards);
  // The lock is held while building, so simultaneous first requests for a key build it once.
  std::lock_guard lock(made);
  auto found = paths.find(key);
  if (found == paths.end()) {
    found = paths.emplace(key, makePaths(dealerAces, hard, std::get<2>(key), std::get<3>(key))).first;
  }
  // A map's elements stay where they are as others are added.
  return found->second;
}

}  // namespace game::advisor
