// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's speed over random table states dealt through the handlers:
// a deck at a random point, a random deal, a few random actions (hits, a
// split, a stand on the first split hand), then one advice timed. One
// advisor serves every state, as in the program. Reports the median, the
// 99th percentile and the longest, in wall-clock and in the thread's own CPU
// time; then the next deal's reckoning between deals for a few decks.
//
//   tavorin_advisor_bench [STATES] [DECKS]   (10,000 and 20 unless given)

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/advisor/advice.h"
#include "game/advisor/table_situation.h"
#include "game/table.h"
#include "game/table_startup.h"
#include "platform/random_source.h"
#include "platform/text_number.h"
#include "support/headless_host.h"
#include "support/stand_on_17.h"
#include "support/timing.h"

namespace {

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// A new random deck with `drawn` cards already out.
void shuffleTo(game::Table& t, std::mt19937_64& engine, int drawn) {
  std::vector<std::string> order(t.deck.cardNames.begin() + 1, t.deck.cardNames.end());
  std::shuffle(order.begin(), order.end(), engine);
  t.MSFlexGrid1.setRows(0);
  for (std::size_t row = 0; row < order.size(); ++row) {
    t.MSFlexGrid1.addItem();
    t.MSFlexGrid1.setTextMatrix(static_cast<int>(row), 0, std::to_string(row + 1));
    t.MSFlexGrid1.setTextMatrix(static_cast<int>(row), 1, order[row]);
  }
  t.deck.faceDownCodes.clear();
  t.deck.deckPosition = drawn;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int states = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int decks = argc > 2 ? std::atoi(argv[2]) : 20;
  const fs::path data = fs::temp_directory_path() / ("tavorin-advisor-bench-" + std::to_string(::getpid()));
  fs::create_directories(data);
  bench::HeadlessHost host;
  platform::ClockSeededRandom random(bench::steppingClock());
  std::mt19937_64 engine(2026);
  game::advisor::Advisor advisor;
  {
    game::Table t(host, random, "/nonexistent", data);
    game::tableLoad(t);
    t.money.bankBalance = 1e9;

    // The dealer's paths are laid out once per run, each when first needed;
    // here all at once, before the timing.
    const double firstStart = wallMilliseconds();
    advisor.prepare();
    game::advisor::Situation first;
    first.shoe = {game::advisor::CardsLeft::fullDeck(), 1};
    first.moment = game::advisor::Situation::Moment::FirstHand;
    first.up = 1;
    first.first = {12, 0, 2};
    first.firstStake = 10;
    first.canHit = first.canStand = true;
    for (int up = 1; up <= 10; ++up) {
      first.up = up;
      advisor.advise(first);
    }
    bench::report("tavorin.advice_first", wallMilliseconds() - firstStart, "ms");

    std::vector<double> wall, cpu;
    char worst[160] = "";
    std::uniform_int_distribution<int> position(0, 40), coin(0, 3);
    while (static_cast<int>(wall.size()) < states) {
      shuffleTo(t, engine, position(engine));
      t.Text1.setText("10");
      t.Command1.click();
      for (int step = coin(engine); step > 0 && t.play.dealInPlay; --step) {
        if (t.Command14.enabled && coin(engine) < 2) {
          t.Command14.click();
        } else if (t.play.isSplit && t.play.activeHand == 1 && coin(engine) == 0) {
          t.Command4.click();
        } else if (t.Command3.enabled) {
          t.Command3.click();
        }
      }
      if (!t.play.dealInPlay) continue;
      const game::advisor::Situation s = game::advisor::situationOf(t);
      const double w0 = wallMilliseconds();
      const double c0 = threadMilliseconds();
      const game::advisor::Advice advice = advisor.advise(s);
      cpu.push_back(threadMilliseconds() - c0);
      wall.push_back(wallMilliseconds() - w0);
      if (cpu.back() == *std::max_element(cpu.begin(), cpu.end())) {
        std::snprintf(worst, sizeof worst, "hand %d (%d cards%s%s) against %d, %d cards unseen%s",
                      s.first.hard, s.first.cards, s.first.aces > 0 ? ", an ace" : "",
                      s.canSplit ? ", a pair" : "", s.up, s.shoe.pool.size(), s.split ? ", split" : "");
      }
      if (advice.actions.empty()) std::fprintf(stderr, "a state with nothing to choose\n");
      t.Command4.click();
      if (t.play.dealInPlay) t.Command4.click();
    }
    bench::report("tavorin.advice_states", static_cast<double>(wall.size()), "states");
    bench::report("tavorin.advice_median", bench::median(wall), "ms");
    bench::report("tavorin.advice_p99", percentile(wall, 0.99), "ms");
    bench::report("tavorin.advice_max", percentile(wall, 1.0), "ms");
    bench::report("tavorin.advice_cpu_median", bench::median(cpu), "ms");
    bench::report("tavorin.advice_cpu_p99", percentile(cpu, 0.99), "ms");
    bench::report("tavorin.advice_cpu_max", percentile(cpu, 1.0), "ms");
    std::printf("tavorin.advice_slowest %s\n", worst);

    std::vector<double> next;
    for (int d = 0; d < decks; ++d) {
      shuffleTo(t, engine, position(engine));
      const game::advisor::Situation s = game::advisor::situationOf(t);
      const double w0 = wallMilliseconds();
      advisor.nextDeal(s.shoe, 10);
      next.push_back(wallMilliseconds() - w0);
    }
    if (!next.empty()) {
      bench::report("tavorin.next_deal_median", bench::median(next), "ms");
      bench::report("tavorin.next_deal_max", percentile(next, 1.0), "ms");
    }
    const double e0 = wallMilliseconds();
    advisor.houseEdge();
    bench::report("tavorin.house_edge", wallMilliseconds() - e0, "ms");
  }
  std::error_code ignored;
  fs::remove_all(data, ignored);
  return 0;
}
