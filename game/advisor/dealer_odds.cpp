// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/dealer_odds.h"

#include <algorithm>

#include "game/advisor/dealer_paths.h"

namespace game::advisor {
namespace {

// n (n - 1) ... (n - k + 1): the ways to draw k given cards in order.
struct FallingFactorials {
  // The table serves pools of up to 64 cards and paths of up to 24 cards; callers take the paths
  // only when the pool is within this size.
  static constexpr int kMostCount = 64;
  static constexpr int kMostDrawn = 24;
  std::array<std::array<double, kMostDrawn + 1>, kMostCount + 1> of{};
  FallingFactorials() {
    for (int n = 0; n <= kMostCount; ++n) {
      double f = 1;
      for (int k = 0; k <= kMostDrawn; ++k) {
        of[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = f;
        // Once k reaches n the factor is 0 and stays so: for n = 2 the row is 1, 2, 2, 0, 0, ...,
        // as there are no ways to draw more cards than there are.
        f *= n - k > 0 ? n - k : 0;
      }
    }
  }
};
// Built once, at static initialisation, and only read afterwards.
const FallingFactorials kFalling;

}  // namespace

// A path's chance is its orders times, for each point value on it, the ways to draw its many cards
// of that value from their count, over the ways to draw path.size cards from the pool: two tens
// from 16 among 52 give 16 * 15 / (52 * 51), about 0.0905, for one order.
DealerOdds DealerOddsTable::byPaths(const Shoe& shoe, const DealerPaths& paths) const {
  const auto& ff = kFalling.of;
  std::array<const double*, kPointValues + 1> countFalling{};
  for (int p = 1; p <= kPointValues; ++p)
    countFalling[static_cast<std::size_t>(p)] = ff[static_cast<std::size_t>(shoe.pool.count(p))].data();
  const std::size_t n = static_cast<std::size_t>(shoe.pool.size());
  std::array<double, FallingFactorials::kMostDrawn + 1> perOrder{};
  for (std::size_t k = 1; k < perOrder.size(); ++k)
    perOrder[k] = ff[n][k] > 0 ? 1 / ff[n][k] : 0;
  DealerOdds odds{};
  for (const DealerPath& path : paths.paths) {
    double ways = path.orders * perOrder[path.size];
    for (std::size_t k = 0; k < path.kinds; ++k)
      ways *= countFalling[path.points[k]][path.many[k]];
    odds[path.outcome] += ways;
  }
  return odds;
}

// Settles a hand the dealer stands on: a counted 19 goes to index 19 - 17 = 2, anything over 21 to
// the bust, and a natural only as isNatural decides for the card count.
DealerOdds DealerOddsTable::standsOn(double total, bool moreThanTwo) const {
  DealerOdds odds{};
  if (total > 21) {
    odds[kDealerBust] = 1;
  } else if (isNatural(total, moreThanTwo ? 3 : 2)) {
    odds[kDealerNatural] = 1;
  } else {
    odds[static_cast<std::size_t>(total) - 17] = 1;
  }
  return odds;
}

DealerOdds DealerOddsTable::drawFrom(const Shoe& shoe, int hard, int aces, bool moreThanTwo) {
  const double total = countedTotal(hard, aces, aces_);
  if (!dealerDraws(total)) return standsOn(total, moreThanTwo);
  // Once no draw of a path can run the deck out (a new deck, often) the
  // paths from this hand take over.
  const DealerPaths& paths = dealerPaths(aces_, hard, aces, moreThanTwo ? 3 : 2);
  if (shoe.drawsLeft() >= paths.longest && shoe.pool.size() <= FallingFactorials::kMostCount) {
    return byPaths(shoe, paths);
  }
  // An exhausted shoe is replaced by a new deck before the key is made, so both land on the same
  // memo entry.
  const Shoe from = shoe.forDraw();
  // Above the shoe's 53 bits: hard from bit 53 (under 17 while the dealer draws, so five bits),
  // aces from 58 (at most 2) and the card-count flag at 60.
  const std::uint64_t key = from.key() | static_cast<std::uint64_t>(hard) << 53 |
                            static_cast<std::uint64_t>(aces) << 58 |
                            static_cast<std::uint64_t>(moreThanTwo) << 60;
  if (const DealerOdds* known = hands_.find(key)) return *known;
  DealerOdds odds{};
  forEachCard(from, [&](int points, double chance, const Shoe& after) {
    // Two aces or more count alike under either rule.
    const int acesAfter = aces + (points == 1) > 2 ? 2 : aces + (points == 1);
    // Any hand reached by a draw has three cards or more, so a 21 there is never a natural.
    const DealerOdds next = drawFrom(after, hard + points, acesAfter, true);
    for (std::size_t k = 0; k < odds.size(); ++k)
      odds[k] += chance * next[k];
  });
  hands_.insert(key, odds);
  return odds;
}

// Memoised on the shoe and up card; without paths it averages drawFrom over each hole card in
// proportion to its count.
DealerOdds DealerOddsTable::finalHand(const Shoe& shoe, int upCard) {
  const std::uint64_t key = dealKey(shoe, upCard);
  if (const DealerOdds* known = deals_.find(key)) return *known;
  DealerOdds odds{};
  // The hole card is dealt already; the paths hold while no draw on them can
  // run the deck out.
  const DealerPaths& paths = dealerPaths(aces_, upCard);
  // One draw fewer than the longest path is needed, because the hole card is already out of the
  // deck.
  if (shoe.drawsLeft() >= paths.longest - 1 && shoe.pool.size() <= FallingFactorials::kMostCount) {
    odds = byPaths(shoe, paths);
  } else {
    const double n = shoe.pool.size();
    for (int hole = 1; hole <= kPointValues; ++hole) {
      const int c = shoe.pool.count(hole);
      if (c == 0) continue;
      const DealerOdds next =
          drawFrom(shoe.afterHoleCard(hole), upCard + hole, (upCard == 1) + (hole == 1), false);
      for (std::size_t k = 0; k < odds.size(); ++k)
        odds[k] += c / n * next[k];
    }
  }
  deals_.insert(key, odds);
  return odds;
}

// Fills deals_ for shoe.after(p) with the same up card, which finalHand then finds; nothing is
// done when the shoe is too big for the table or too small for the paths.
void DealerOddsTable::prepareAfterEachCard(const Shoe& shoe, int upCard, unsigned wanted) {
  const DealerPaths& paths = dealerPaths(aces_, upCard);
  // Each shoe less one card must keep enough for the paths, as finalHand
  // asks.
  if (shoe.drawsLeft() - 1 < paths.longest - 1 || shoe.pool.size() > FallingFactorials::kMostCount) return;
  int missing = 0;
  for (int p = 1; p <= kPointValues; ++p)
    if ((wanted >> p & 1U) != 0 && shoe.pool.count(p) > 0 && !deals_.find(dealKey(shoe.after(p), upCard)))
      ++missing;
  // With one missing, a single finalHand call costs no more than this pass.
  if (missing < 2) return;
  // Less a card c, a path's chance is its chance now times n / (n - size),
  // and (k - m) / k for c drawn m times on it from k: the sum over the paths
  // of the first part, less for each c the sum of its share m / k.
  const auto& ff = kFalling.of;
  std::array<const double*, kPointValues + 1> countFalling{};
  std::array<double, kPointValues + 1> perCount{};
  for (int p = 1; p <= kPointValues; ++p) {
    const int k = shoe.pool.count(p);
    countFalling[static_cast<std::size_t>(p)] = ff[static_cast<std::size_t>(k)].data();
    perCount[static_cast<std::size_t>(p)] = k > 0 ? 1.0 / k : 0;
  }
  const std::size_t n = static_cast<std::size_t>(shoe.pool.size());
  std::array<double, FallingFactorials::kMostDrawn + 1> perOrder{};
  for (std::size_t k = 1; k < perOrder.size(); ++k)
    perOrder[k] = ff[n][k] > 0 && n > k ? 1 / ff[n][k] * n / static_cast<double>(n - k) : 0;
  DealerOdds all{};
  std::array<DealerOdds, kPointValues + 1> less{};
  for (const DealerPath& path : paths.paths) {
    double ways = path.orders * perOrder[path.size];
    for (std::size_t k = 0; k < path.kinds; ++k)
      ways *= countFalling[path.points[k]][path.many[k]];
    if (ways == 0) continue;
    all[path.outcome] += ways;
    // A value p drawn m times from count k loses the share m / k of the path's ways: two of 16
    // tens keep 14 / 16 of them.
    for (std::size_t k = 0; k < path.kinds; ++k)
      less[path.points[k]][path.outcome] += ways * path.many[k] * perCount[path.points[k]];
  }
  for (int p = 1; p <= kPointValues; ++p) {
    if ((wanted >> p & 1U) == 0 || shoe.pool.count(p) == 0) continue;
    const std::uint64_t key = dealKey(shoe.after(p), upCard);
    if (deals_.find(key)) continue;
    DealerOdds odds{};
    for (std::size_t o = 0; o < odds.size(); ++o)
      odds[o] = std::max(0.0, all[o] - less[static_cast<std::size_t>(p)][o]);
    deals_.insert(key, odds);
  }
}

// Only the hole card varies, each value weighted by its share of the pool, and the result is
// indexed by the two cards' counted total.
TwoCardOdds DealerOddsTable::twoCards(const Shoe& shoe, int upCard) const {
  TwoCardOdds odds{};
  const double n = shoe.pool.size();
  for (int hole = 1; hole <= kPointValues; ++hole) {
    const int c = shoe.pool.count(hole);
    if (c == 0) continue;
    const double total = countedTotal(upCard + hole, (upCard == 1) + (hole == 1), aces_);
    odds[static_cast<std::size_t>(total)] += c / n;
  }
  return odds;
}

// Covers the arguments drawFrom and finalHand pass: every up card, and each hard total 2 to 16
// with 0 to 2 aces and two or three cards where the dealer would draw.
void DealerOddsTable::prepare() const {
  for (int up = 1; up <= kPointValues; ++up)
    dealerPaths(aces_, up);
  for (int hard = 2; hard < 17; ++hard) {
    for (int aces = 0; aces <= 2; ++aces) {
      for (int cards = 2; cards <= 3; ++cards)
        if (dealerDraws(countedTotal(hard, aces, aces_))) dealerPaths(aces_, hard, aces, cards);
    }
  }
}

// A two-card 21 is taken as the natural here.
double DealerOddsTable::naturalChance(const Shoe& shoe, int upCard) const {
  return twoCards(shoe, upCard)[21];
}

}  // namespace game::advisor
