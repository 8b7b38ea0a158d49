// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor against play: for a set of table states, each open action is
// taken through the real handlers and the deal played out on the advisor's
// best play, again and again with the unseen cards in a new random order;
// the mean result must lie within 4 standard errors of the advisor's value.
// Then whole deals from a new deck, played at best, against the house edge.
//   advisor_simulation [continuations per action, default 1000000]
//                      [deals for the house edge, default 10000000] [seed, default 1]
//                      [only the action of this name, default all]
// With ADVISOR_EXACT_SPLIT_EDGE set, also the house edge with the exact split
// form (exact_split_odds.h) in place of the advisor's: minutes of CPU.
// Prints a table row per action; exits non-zero when an exact value misses.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/advisor/advice.h"
#include "game/advisor/table_situation.h"
#include "game/done.h"
#include "game/table.h"
#include "game/table_startup.h"
#include "platform/text_number.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace {

using game::Table;
using game::advisor::Action;
using game::advisor::Advice;
using game::advisor::Situation;

constexpr double kStake = 10;

auto situationKey(const Situation& s) {
  return std::make_tuple(s.shoe.key(), static_cast<int>(s.moment), s.up, s.first.hard, s.first.aces,
                         s.first.cards, s.second.hard, s.second.aces, s.second.cards,
                         std::make_tuple(s.firstStake, s.secondStake, s.insurance, s.split, s.handInPlay,
                                         s.firstSurrendered, s.canHit, s.canStand, s.canDoubleDown,
                                         s.canSplit, s.canSurrender, s.canInsure, s.doubleStake));
}
using SituationKey = decltype(situationKey(Situation{}));

// The advisor's choices, kept by what the player can see: the same view
// always gets the same choice, so each is worked out once.
class Player {
 public:
  Action choose(const Table& t) {
    const Situation s = game::advisor::situationOf(t);
    const SituationKey key = situationKey(s);
    if (const auto found = chosen_.find(key); found != chosen_.end()) return found->second;
    const Advice advice = advisor_.advise(s);
    Action best = advice.actions.empty() ? Action::Stand : advice.actions.front().action;
    // Insurance is listed apart, per 1 insured. Taken (the most the table
    // allows), it closes Surrender and each hand settles it: taken when what
    // is left then is worth more, as the next deal's reckoning has it.
    const double insurance = std::floor(s.firstStake * 0.5);
    const double insurable = insurance / s.firstStake;
    double insured = 0, withSurrender = -1e300, without = -1e300, splitInsured = -1e300;
    bool offered = false;
    for (const auto& a : advice.actions) {
      if (a.action == Action::Insurance) {
        offered = s.first.total() < 21;
        insured = insurable * a.perUnit;
      } else {
        withSurrender = std::max(withSurrender, a.perUnit);
        if (a.action != Action::Surrender && a.action != Action::Split)
          without = std::max(without, a.perUnit);
      }
    }
    if (offered && insurable > 0 && s.canSplit) {
      const double second = std::nearbyint(s.firstStake);
      splitInsured =
          advisor_.splitPair(s.shoe, s.first.hard / 2,
                             {s.up, s.firstStake, s.firstStake * 2, second, second * 2, insurance, false}) /
          s.firstStake;
    }
    if (offered && insurable > 0 && std::max(insured + without, splitInsured) > withSurrender) {
      best = Action::Insurance;
    }
    chosen_.emplace(key, best);
    return best;
  }
  game::advisor::Advisor& advisor() { return advisor_; }

 private:
  game::advisor::Advisor advisor_;
  std::map<SituationKey, Action> chosen_;
};

class Simulation {
 public:
  explicit Simulation(unsigned seed) : engine_(seed) {
    game::tableLoad(t_);
    t_.money.bankBalance = 1e9;
  }

  // Deals with the player's two cards and the up card fixed and every other
  // card of a full deck in a new random order; an empty list deals a random
  // deck.
  void deal(const std::vector<std::string>& fixed) {
    std::vector<std::string> rest;
    for (int i = 1; i <= game::kDeckSize; ++i) {
      const std::string& code = t_.deck.cardNames[static_cast<std::size_t>(i)];
      if (std::find(fixed.begin(), fixed.end(), code) == fixed.end()) rest.push_back(code);
    }
    std::shuffle(rest.begin(), rest.end(), engine_);
    std::vector<std::string> order;
    if (fixed.empty()) {
      order = rest;
    } else {
      // Row 0 (never dealt), the hole card, player, up card, player, the rest.
      order = {rest[0], rest[1], fixed[0], fixed[1], fixed[2]};
      order.insert(order.end(), rest.begin() + 2, rest.end());
    }
    auto& store = t_.MSFlexGrid1;
    store.setRows(0);
    for (std::size_t row = 0; row < order.size(); ++row) {
      store.addItem();
      store.setTextMatrix(static_cast<int>(row), 0, std::to_string(row + 1));
      store.setTextMatrix(static_cast<int>(row), 1, order[row]);
    }
    t_.deck.deckPosition = 0;
    t_.deck.faceDownCodes.clear();
    // The statistics would keep every deal of the run.
    t_.statistics.deals.clear();
    t_.Text1.setText(platform::plainForm(kStake));
    t_.Command1.click();
  }

  void take(Action action) {
    const Situation s = game::advisor::situationOf(t_);
    switch (action) {
      case Action::Hit:
        t_.Command3.click();
        break;
      case Action::Stand:
        t_.Command4.click();
        break;
      case Action::Surrender:
        t_.Command13.click();
        break;
      case Action::Split:
        t_.Command14.click();
        break;
      case Action::DoubleDown:
        t_.Command11.click();
        if (t_.Command2.visible) {
          t_.Text1.setText(platform::plainForm(s.doubleStake));
          t_.Command2.click();
        }
        break;
      case Action::Insurance:
        t_.Command12.click();
        if (t_.Command2.visible) t_.Command2.click();  // the proposed half
        break;
    }
  }

  // Plays the deal out at best; returns its result per 1 of the first stake.
  double playOut(double bankBefore) {
    for (int step = 0; step < 40 && t_.play.dealInPlay; ++step)
      take(player_.choose(t_));
    if (t_.play.dealInPlay) {
      std::fprintf(stderr, "a deal did not end\n");
      std::exit(1);
    }
    return (t_.money.bankBalance - bankBefore) / kStake;
  }

  Table& table() { return t_; }
  Player& player() { return player_; }

 private:
  std::mt19937_64 engine_;
  testing_support::FakeHost host_;
  testing_support::ScriptedRandom random_;
  std::filesystem::path data_ = testing_support::freshTempFolder("tavorin-advisor-simulation");
  Table t_{host_, random_, "/opt/tavorin", data_};
  Player player_;
};

struct Mean {
  double sum = 0, squares = 0;
  long n = 0;
  void add(double x) {
    sum += x;
    squares += x * x;
    ++n;
  }
  double mean() const { return sum / n; }
  double error() const { return std::sqrt((squares / n - mean() * mean()) / n); }
};

struct State {
  std::string name;
  std::vector<std::string> cards;  // player, up card, player
};

}  // namespace

int main(int argc, char** argv) {
  const long continuations = argc > 1 ? std::atol(argv[1]) : 1000000;
  const long deals = argc > 2 ? std::atol(argv[2]) : 10000000;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
  const std::string only = argc > 4 ? argv[4] : "";
  const auto started = std::chrono::steady_clock::now();
  Simulation sim(seed);
  bool missed = false;

  const std::vector<State> states = {
      {"8,8 v 10", {"8C", "10H", "8D"}}, {"soft 18 v 9", {"1C", "9H", "7D"}},
      {"16 v 10", {"10C", "10H", "6D"}}, {"11 v 6", {"6C", "6H", "5D"}},
      {"9,9 v ace", {"9C", "1H", "9D"}}, {"ace,ace v 6", {"1C", "6H", "1D"}},
  };
  if (continuations > 0) {
    std::printf(
        "| state | action | advisor | simulated mean | standard error | z |\n|---|---|---|---|---|---|\n");
  }
  for (const State& state : continuations > 0 ? states : std::vector<State>{}) {
    sim.deal(state.cards);
    const Situation start = game::advisor::situationOf(sim.table());
    const Advice advice = sim.player().advisor().advise(start);
    // The deal dealt to read the advice is played out, so the next can be dealt.
    sim.playOut(sim.table().money.bankBalance);
    for (const auto& a : advice.actions) {
      if (!only.empty() && game::advisor::actionName(a.action) != only) continue;
      Mean result;
      double expected = a.perUnit;
      for (long i = 0; i < continuations; ++i) {
        const double bank = sim.table().money.bankBalance;
        sim.deal(state.cards);
        sim.take(a.action);
        if (i == 0 && a.action == Action::Insurance) {
          // Insured, the deal's value is the best of what is left, the
          // insurance counted in, per 1 of the hand's stake.
          expected =
              sim.player().advisor().advise(game::advisor::situationOf(sim.table())).actions.front().perUnit;
        }
        result.add(sim.playOut(bank));
      }
      // Surrender costs the same every time: no spread, nothing to divide by.
      const double gap = result.mean() - expected;
      const double z = result.error() > 0 ? gap / result.error() : (std::fabs(gap) < 1e-12 ? 0 : HUGE_VAL);
      const bool exact = !a.approximate;
      std::printf("| %s | %s%s | %+.5f | %+.5f | %.5f | %+.2f |\n", state.name.c_str(),
                  std::string(game::advisor::actionName(a.action)).c_str(), exact ? "" : " (approximate)",
                  expected, result.mean(), result.error(), z);
      std::fflush(stdout);
      if (exact && std::fabs(z) > 4) missed = true;
    }
  }

  if (deals == 0) return missed ? 1 : 0;
  const double edge = sim.player().advisor().houseEdge();
  Mean played;
  for (long i = 0; i < deals; ++i) {
    // Read before the deal: a natural against a card other than an ace is
    // settled by the deal itself.
    const double bank = sim.table().money.bankBalance;
    sim.deal({});
    played.add(sim.playOut(bank));
  }
  const double z = (-played.mean() - edge) / played.error();
  std::printf("\nhouse edge: advisor %+.5f, %ld deals %+.5f (standard error %.5f), z %+.2f\n", edge, deals,
              -played.mean(), played.error(), z);
  if (std::fabs(z) > 4) missed = true;
  if (std::getenv("ADVISOR_EXACT_SPLIT_EDGE")) {
    game::advisor::Advisor exact;
    exact.useExactSplits(true);
    const double exactEdge = exact.houseEdge();
    std::printf("house edge with the exact split form %+.6f, z %+.2f\n", exactEdge,
                (-played.mean() - exactEdge) / played.error());
  }
  std::printf("%.0f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return missed ? 1 : 0;
}
