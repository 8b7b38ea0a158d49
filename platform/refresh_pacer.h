// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How often the windows are refreshed while a handler waits for a transfer.
// Each refresh lays out every label and list again; a batch of small files
// ends a request every millisecond or two, and refreshing after each of
// those events costs more than the transfer. A person sees no difference
// above about 25 refreshes a second.

#include <chrono>
#include <optional>

namespace platform {

class RefreshPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{40};

  // Nothing when a refresh may run at `now`, else how long until it may.
  std::optional<Clock::duration> delayAt(Clock::time_point now) const {
    if (!last_ || now - *last_ >= kInterval) return std::nullopt;
    return kInterval - (now - *last_);
  }
  void refreshedAt(Clock::time_point now) { last_ = now; }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace platform
