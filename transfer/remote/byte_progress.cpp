// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/byte_progress.h"

#include <algorithm>

namespace transfer {

// share divides the bytes done by the whole. Known sizes: planned 1000, done 400, current 200,
// moved 50 gives 450/1000 = 0.45. Unknown size: planned 800, done 400, moved 50, expected 0 makes
// the whole 850 and gives 450/850.
double ByteProgress::share(long long moved, long long expected) const {
  moved = std::max(moved, 0LL);
  long long whole = planned_;
  long long now = 0;
  if (current_) {
    now = std::min(moved, *current_);
  } else {
    const long long size = std::max(moved, expected);
    whole += size;
    now = std::min(moved, size);
  }
  if (whole <= 0) return 0;
  return std::clamp(static_cast<double>(done_ + now) / static_cast<double>(whole), 0.0, 1.0);
}

// A file with a known size adds at most that size. One of unknown size adds its moved bytes to
// both sides, so it never moves the share on its own.
double ByteProgress::shareOfBatch(const std::vector<std::optional<long long>>& sizes,
                                  const std::vector<long long>& moved) const {
  long long whole = planned_;
  long long now = done_;
  for (std::size_t file = 0; file < sizes.size() && file < moved.size(); ++file) {
    const long long bytes = std::max(moved[file], 0LL);
    if (sizes[file] && *sizes[file] >= 0) {
      now += std::min(bytes, *sizes[file]);
    } else {
      whole += bytes;
      now += bytes;
    }
  }
  if (whole <= 0) return 0;
  return std::clamp(static_cast<double>(now) / static_cast<double>(whole), 0.0, 1.0);
}

// A known size counts in full as done, even when fewer bytes moved, because it was already in
// planned_. An unknown size adds the bytes moved to both totals.
void ByteProgress::finish(long long moved) {
  if (current_) {
    done_ += *current_;
  } else {
    moved = std::max(moved, 0LL);
    done_ += moved;
    planned_ += moved;
  }
  current_.reset();
}

}  // namespace transfer
