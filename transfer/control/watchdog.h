// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a request's progress callback watches: the byte counts a progress
// display reads, the control's destruction, and a transfer that has stalled.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "transfer/control/curl_session.h"

namespace transfer {

// The byte counts of the running request, for a progress display; written by
// libcurl's progress callback, read by the UI thread.
struct ByteCounts {
  std::atomic<long long> moved{0};
  std::atomic<long long> expected{0};
};

// Fed by libcurl about once a second, in every phase of a request: stops it
// when the control is destroyed, and fails a transfer whose byte count has not
// moved for the stall time (the time-outs for connecting and for an FTP
// server's answers cover the phases before data flows; over SSH the stall time
// does).
class Watchdog {
 public:
  Watchdog(const CurlSession& session, const std::atomic<bool>& cancel, ByteCounts& counts)
      : session_(session), cancel_(cancel), counts_(counts) {}

  // `expected`: the size of a transfer libcurl does not know (no SIZE asked).
  // `fromStart`: the stall counts from the request's start, not only once data
  // flows, for SSH, which has no time-out for the server's answers (a kept
  // connection tells libcurl no connect time to start from).
  // `beforeAbort` runs just before the watchdog stops a request.
  void start(std::chrono::seconds stall, curl_off_t expected = 0, bool fromStart = false,
             std::function<void()> beforeAbort = {}) {
    stall_ = stall;
    expected_ = expected;
    fromStart_ = fromStart;
    beforeAbort_ = std::move(beforeAbort);
    lastCount_ = -1;
    stalled_ = false;
  }
  // Something arrived that libcurl does not count: an SFTP listing's lines.
  void noteArrival() { lastMove_ = std::chrono::steady_clock::now(); }

  bool stalled() const { return stalled_; }
  std::chrono::seconds stallTime() const { return stall_; }

  static int onProgress(void* self, curl_off_t toDownload, curl_off_t downloaded, curl_off_t toUpload,
                        curl_off_t uploaded);

 private:
  bool check(curl_off_t count);

  const CurlSession& session_;
  const std::atomic<bool>& cancel_;
  ByteCounts& counts_;
  std::chrono::seconds stall_{30};
  curl_off_t expected_ = 0;
  curl_off_t lastCount_ = -1;
  std::chrono::steady_clock::time_point lastMove_;
  bool stalled_ = false;
  bool fromStart_ = false;
  std::function<void()> beforeAbort_;
};

}  // namespace transfer
