// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How much of a run's bytes has moved, which the progress bar shows. The
// sizes come from the listing (or, for an upload, the disk) before a file is
// sent; a file whose size is not known counts as it goes: its bytes join the
// whole as they move, so it neither holds the bar back nor pushes it on.

#include <optional>
#include <vector>

namespace transfer {

class ByteProgress {
 public:
  // A file the run will take; files of a folder are planned once the folder
  // is listed.
  void plan(std::optional<long long> size) {
    if (size && *size > 0) planned_ += *size;
  }
  // The file under way, with the size it was planned with.
  void start(std::optional<long long> size) { current_ = size && *size >= 0 ? size : std::nullopt; }
  // The share of the run done, 0 to 1: `moved` bytes of the file under way,
  // of the `expected` the transfer control knows by now (0 when not known).
  double share(long long moved, long long expected) const;
  // The share of the run done while the files of a batch are under way at
  // once, none of them started or finished here: `moved` bytes of each, of
  // the size it was planned with (none when not known).
  double shareOfBatch(const std::vector<std::optional<long long>>& sizes,
                      const std::vector<long long>& moved) const;
  // The file under way ended, whether it arrived, failed, was skipped or
  // not tried, after `moved` bytes.
  void finish(long long moved);

 private:
  long long planned_ = 0;
  long long done_ = 0;
  std::optional<long long> current_;
};

}  // namespace transfer
