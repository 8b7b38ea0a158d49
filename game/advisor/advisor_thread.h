// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advisor at work on a thread of its own, so that no window waits for a
// long reckoning: a job runs there, and what it returns runs afterwards on
// the user-interface thread, posted through the host.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "game/advisor/advice.h"
#include "platform/host.h"

namespace game::advisor {

class AdvisorThread {
 public:
  enum class Kind { Advice, HouseEdge };  // the order jobs are taken in
  using Job = std::function<std::function<void()>(Advisor&)>;

  explicit AdvisorThread(platform::Host& host);
  ~AdvisorThread();
  AdvisorThread(const AdvisorThread&) = delete;
  AdvisorThread& operator=(const AdvisorThread&) = delete;

  // A job still waiting is replaced by a newer one of the same kind.
  void run(Kind kind, Job job);
  // Drops the jobs waiting, cuts a long one short and ends the thread; after
  // it nothing more is posted. The program calls it before it leaves.
  void stop();
  // Returns once no job waits or runs (for tests, which then run what was
  // posted).
  void waitUntilIdle();

 private:
  void loop();

  platform::Host& host_;
  Advisor advisor_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Kind, Job> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace game::advisor
