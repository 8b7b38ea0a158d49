// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/watchdog.h"

namespace transfer {

// A nonzero return makes libcurl abort the request. The expected size falls back to the one
// start() was given whenever libcurl's totals are both 0, as for a download sent without SIZE.
int Watchdog::onProgress(void* self, curl_off_t toDownload, curl_off_t downloaded, curl_off_t toUpload,
                         curl_off_t uploaded) {
  auto& watchdog = *static_cast<Watchdog*>(self);
  watchdog.counts_.moved = downloaded + uploaded;
  const curl_off_t told = toDownload + toUpload;
  watchdog.counts_.expected = told > 0 ? told : watchdog.expected_;
  if (watchdog.check(downloaded + uploaded)) return 0;
  if (watchdog.beforeAbort_) watchdog.beforeAbort_();
  return 1;
}

// Cancelling returns false without setting stalled_, so callers can tell a cancel from a stall.
// The clock restarts while the count changes, or while the transfer has not begun, unless
// fromStart is set. The first call always restarts it, because start() sets lastCount_ to -1.
bool Watchdog::check(curl_off_t count) {
  if (cancel_.load()) return false;
  const auto now = std::chrono::steady_clock::now();
  if (count != lastCount_ || !(fromStart_ || session_.transferStarted())) {
    lastCount_ = count;
    lastMove_ = now;
    return true;
  }
  if (now - lastMove_ < stall_) return true;
  stalled_ = true;
  return false;
}

}  // namespace transfer
