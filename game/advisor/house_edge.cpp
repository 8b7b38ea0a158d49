// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/house_edge.h"

#include <cmath>
#include <mutex>

#include "game/advisor/advice_window.h"
#include "game/advisor/advisor_thread.h"

namespace game::advisor {
namespace {

// The rules are the same for every table of the run, so one figure serves.
std::mutex edgeMutex;
std::optional<double> edge;

}  // namespace

std::optional<double> knownHouseEdge() {
  std::lock_guard lock(edgeMutex);
  return edge;
}

void askHouseEdge(Table& t) {
  if (knownHouseEdge()) return;
  advisorThreadOf(t).run(AdvisorThread::Kind::HouseEdge, [](Advisor& advisor) -> std::function<void()> {
    const double worked = advisor.houseEdge();
    if (std::isnan(worked)) return {};
    return [worked] {
      std::lock_guard lock(edgeMutex);
      edge = worked;
    };
  });
}

}  // namespace game::advisor
