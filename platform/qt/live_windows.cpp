// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/live_windows.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/refresh_pacer.h"

namespace platform::qt {
namespace {

std::vector<LiveWindow*>& liveWindows() {
  static std::vector<LiveWindow*> windows;
  return windows;
}

bool isLive(LiveWindow* window) {
  const auto& windows = liveWindows();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

int pacedSections = 0;
bool refreshPending = false;

RefreshPacer& pacer() {
  static RefreshPacer instance;
  return instance;
}

// A skipped refresh runs when the interval is over, so a wait that ends
// with no further event still shows the last state.
void refreshLater(RefreshPacer::Clock::duration delay) {
  if (refreshPending) return;
  refreshPending = true;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay);
  QTimer::singleShot(ms, [] {
    refreshPending = false;
    refreshAllWindows();
  });
}

}  // namespace

PacedRefreshes::PacedRefreshes() {
  ++pacedSections;
}

PacedRefreshes::~PacedRefreshes() {
  --pacedSections;
}

void enlistWindow(LiveWindow* window) {
  if (!isLive(window)) liveWindows().push_back(window);
}

void dismissWindow(LiveWindow* window) {
  std::erase(liveWindows(), window);
}

void refreshAllWindows() {
  const auto now = RefreshPacer::Clock::now();
  if (pacedSections > 0) {
    if (const auto delay = pacer().delayAt(now)) {
      refreshLater(*delay);
      return;
    }
  }
  pacer().refreshedAt(now);
  // A refresh may close a window, and closing may dismiss it.
  const std::vector<LiveWindow*> snapshot = liveWindows();
  for (LiveWindow* window : snapshot) {
    if (isLive(window)) window->refresh();
  }
}

}  // namespace platform::qt
