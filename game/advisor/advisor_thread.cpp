// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/advisor_thread.h"

namespace game::advisor {

AdvisorThread::AdvisorThread(platform::Host& host) : host_(host) {
  // The advisor gets the cancel flag before the thread starts, so stop() can cut short any
  // reckoning it runs.
  advisor_.cancelWhen(&cancel_);
  thread_ = std::thread([this] { loop(); });
}

AdvisorThread::~AdvisorThread() {
  stop();
}

void AdvisorThread::run(Kind kind, Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // One slot per kind: a newer job overwrites a waiting one, so a burst of updates runs only the
    // last.
    waiting_[kind] = std::move(job);
  }
  changed_.notify_all();
}

void AdvisorThread::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  cancel_ = true;
  changed_.notify_all();
  // The joinable test lets the destructor call stop() again after the program has.
  if (thread_.joinable()) thread_.join();
}

void AdvisorThread::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || (waiting_.empty() && !busy_); });
}

void AdvisorThread::loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    // The map is ordered by Kind, so a waiting Advice job runs before a HouseEdge one.
    Job job = std::move(waiting_.begin()->second);
    waiting_.erase(waiting_.begin());
    busy_ = true;
    // The lock is released while the job runs, so run() can queue new jobs meanwhile.
    lock.unlock();
    std::function<void()> then = job(advisor_);
    lock.lock();
    busy_ = false;
    // Posted under the lock, so stop() cannot end the host's part between
    // the test and the post.
    if (!stopping_ && then) host_.post(std::move(then));
    changed_.notify_all();
  }
}

}  // namespace game::advisor
