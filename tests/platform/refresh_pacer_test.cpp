// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/refresh_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = RefreshPacer::Clock;

// Interval is 40 ms: refreshed at 0, a query at 15 waits 25; at 40 none.
TEST(RefreshPacerTest, AllowsOneRefreshEachIntervalAndTellsTheWait) {
  const Clock::time_point start{};
  RefreshPacer pacer;
  EXPECT_FALSE(pacer.delayAt(start)) << "the first refresh runs at once";
  pacer.refreshedAt(start);
  EXPECT_EQ(pacer.delayAt(start), Clock::duration(40ms));
  EXPECT_EQ(pacer.delayAt(start + 15ms), Clock::duration(25ms));
  EXPECT_FALSE(pacer.delayAt(start + 40ms));
  // Refreshed at 55, a query at 60 waits 55+40-60 = 35 ms; at 95 no wait is left.
  pacer.refreshedAt(start + 55ms);
  EXPECT_EQ(pacer.delayAt(start + 60ms), Clock::duration(35ms));
  EXPECT_FALSE(pacer.delayAt(start + 95ms));
}

}  // namespace
}  // namespace platform
