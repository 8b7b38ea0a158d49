// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

// A handler may change any open form, not only the one whose event it runs,
// so after every event each open window re-reads its model.
class LiveWindow {
 public:
  virtual void refresh() = 0;

 protected:
  ~LiveWindow() = default;
};

// Windows enlist once fully built and leave before they are torn down, so a
// refresh never reaches a half-made or half-destroyed window.
void enlistWindow(LiveWindow* window);
void dismissWindow(LiveWindow* window);

// Refreshes every window; inside a PacedRefreshes section at most every 40
// ms, a skipped refresh running later so the last state always shows.
void refreshAllWindows();

// While a handler waits for the transfer control (its events come fast, one
// or more a file), and the windows need show only what a person can follow.
class PacedRefreshes {
 public:
  PacedRefreshes();
  ~PacedRefreshes();
  PacedRefreshes(const PacedRefreshes&) = delete;
  PacedRefreshes& operator=(const PacedRefreshes&) = delete;
};

}  // namespace platform::qt
