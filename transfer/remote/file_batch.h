// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files of a download or upload, handed to the transfer control a folder
// at a time so that several move at once, and settled in the report in the
// order of the selection whatever order they end in. Files that end without
// a request (skipped, no plain name, not tried) take their turn among them.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "transfer/control/inet.h"
#include "transfer/remote/byte_progress.h"
#include "transfer/remote/failure_report.h"
#include "transfer/remote/progress_text.h"
#include "transfer/remote/transfer_steps.h"

namespace transfer {

class FileBatch {
 public:
  FileBatch(FtpWindow& f, TransferReport& report, ByteProgress& bytes, FileProgress& file)
      : f_(f), report_(report), bytes_(bytes), file_(file) {}

  // The file `shown` (as the report names it) of `size`, moved by
  // `operation` to `target`; `arrived` runs once it is there. Files with one
  // target never move at once: the later waits for the earlier. While it is
  // the first file not yet ended, entry `listIndex` of List1 is the current
  // one (none for -1).
  void send(const std::string& url, const std::string& shown, const std::string& operation,
            const std::string& target, std::optional<long long> size, int listIndex,
            std::function<void()> arrived = {});
  // A file's end decided without a request; `settle` runs in its turn.
  void decided(std::function<void()> settle);
  // Runs every file handed over and settles each in turn.
  void flush();

 private:
  struct Item {
    std::string url;
    std::string shown;
    std::string operation;  // empty: `settle` tells the end
    std::optional<long long> size;
    int listIndex = -1;
    std::function<void()> settle;
    std::function<void()> arrived;
  };

  // The files of items [from, end) not ended yet, run as one batch; their
  // ends go to `ends`. False when the batch ended none of them (or did not
  // run: fewer than two files, a stop), and they go one at a time.
  bool runBatch(const std::vector<Item>& items, std::size_t from,
                std::vector<std::optional<BatchFile>>& ends);
  // The end of a file sent: `ran` its batch's, none when it is sent alone.
  void settleSent(const Item& item, const BatchFile* ran);
  void moveBar();

  FtpWindow& f_;
  TransferReport& report_;
  ByteProgress& bytes_;
  FileProgress& file_;
  std::vector<Item> items_;
  std::set<std::string> targets_;
};

}  // namespace transfer
