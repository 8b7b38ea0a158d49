// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/file_batch.h"

#include <algorithm>
#include <utility>

#include "transfer/control/transfer_error.h"

namespace transfer {

void FileBatch::send(const std::string& url, const std::string& shown, const std::string& operation,
                     const std::string& target, std::optional<long long> size, int listIndex,
                     std::function<void()> arrived) {
  if (!targets_.insert(target).second) {
    flush();
    targets_.insert(target);
  }
  items_.push_back({url, shown, operation, size, listIndex, {}, std::move(arrived)});
}

void FileBatch::decided(std::function<void()> settle) {
  items_.push_back({{}, {}, {}, std::nullopt, -1, std::move(settle), {}});
}

// After a file failed the control starts no more of the batch, so that its
// repeats and questions come in their turn; the files not started then go as
// a new batch. A batch that ended no file at all leaves the rest to go one by
// one, so the loop always moves on.
void FileBatch::flush() {
  std::vector<Item> items = std::move(items_);
  items_.clear();
  targets_.clear();
  std::vector<std::optional<BatchFile>> ends(items.size());
  bool batches = true;
  std::size_t from = 0;
  while (from < items.size()) {
    if (batches) batches = runBatch(items, from, ends);
    std::size_t next = items.size();
    for (std::size_t at = from; at < items.size(); ++at) {
      const Item& item = items[at];
      if (item.operation.empty()) {
        item.settle();
        continue;
      }
      const std::optional<BatchFile>& end = ends[at];
      if (batches && end && end->state == BatchFileState::NotStarted && report_.goingOn()) {
        next = at;
        break;
      }
      settleSent(item, end && end->state != BatchFileState::NotStarted ? &*end : nullptr);
    }
    from = next;
  }
}

bool FileBatch::runBatch(const std::vector<Item>& items, std::size_t from,
                         std::vector<std::optional<BatchFile>>& ends) {
  std::vector<std::size_t> sent;
  std::vector<std::string> operations;
  std::vector<std::optional<long long>> sizes;
  for (std::size_t at = from; at < items.size(); ++at) {
    if (items[at].operation.empty() || (ends[at] && ends[at]->state != BatchFileState::NotStarted)) continue;
    sent.push_back(at);
    operations.push_back(items[at].operation);
    sizes.push_back(items[at].size);
  }
  // One file goes alone, as it always has.
  if (sent.size() < 2 || f_.run.stopRequested) return false;
  try {
    f_.Inet1->ExecuteBatch(items[sent.front()].url, operations);
  } catch (const TransferError&) {
    // Each file then meets the error on its own, as it would have.
    return false;
  }
  // The words tell the first file not yet ended, the one the list waits for.
  FileProgress shown = file_;
  shown.started = f_.steadyNow();
  while (f_.Inet1->StillExecuting()) {
    const BatchTally tally = f_.Inet1->BatchTally();
    f_.ProgressBar1.progress =
        std::clamp(static_cast<int>(bytes_.shareOfBatch(sizes, tally.moved) * 100), 0, 100);
    const std::size_t open = std::min(tally.firstOpen, sent.size() - 1);
    shown.done = file_.done + static_cast<int>(open);
    shown.name = items[sent[open]].shown;
    if (const int row = items[sent[open]].listIndex; row >= 0 && row < f_.List1.listCount())
      f_.List1.listIndex = row;
    const long long moved = open < tally.moved.size() ? tally.moved[open] : 0;
    showFileProgress(f_, shown, moved, sizes[open].value_or(0));
    // Each file's end, or Esc, ends the wait.
    Hold(f_, 1);
  }
  const std::vector<BatchFile> files = f_.Inet1->BatchFiles();
  bool progressed = false;
  for (std::size_t file = 0; file < files.size() && file < sent.size(); ++file) {
    ends[sent[file]] = files[file];
    progressed = progressed || files[file].state != BatchFileState::NotStarted;
  }
  return progressed;
}

void FileBatch::settleSent(const Item& item, const BatchFile* ran) {
  bytes_.start(item.size);
  file_.name = item.shown;
  file_.started = f_.steadyNow();
  const bool ended = ran && (ran->state == BatchFileState::Arrived || ran->state == BatchFileState::Failed);
  if (!ended && !report_.goingOn()) {
    if (!report_.endsAtOnce()) report_.notTried(item.shown);
    bytes_.finish(0);
    return;
  }
  const Trap trap{.onError = [this] { moveBar(); }, .mayRepeat = {}};
  RequestResult result;
  long long moved = 0;
  if (ran && ran->state == BatchFileState::Arrived) {
    moved = ran->moved;
  } else if (ran && ran->state == BatchFileState::Failed && !report_.goingOn()) {
    // Under way when the run was stopped, or when the server went away.
    result = {f_.run.stopRequested ? RequestEnd::Stopped : RequestEnd::Failed, ran->error, ran->reason};
    moved = ran->moved;
  } else {
    std::optional<FailedAttempt> first;
    if (ran) first = FailedAttempt{ran->error, ran->reason, ran->refusedCertificate, ran->refusedHostKey};
    result = runRequest(f_, item.url, item.operation, trap, first ? &*first : nullptr);
    moved = f_.Inet1->BytesTransferred();
  }
  report_.settle(result, item.shown);
  if (result.end == RequestEnd::Done && item.arrived) item.arrived();
  bytes_.finish(moved);
  ++file_.done;
}

// The bar moves while a file sent alone is awaited, by the bytes of the selection.
void FileBatch::moveBar() {
  const double share = bytes_.share(f_.Inet1->BytesTransferred(), f_.Inet1->BytesToTransfer());
  f_.ProgressBar1.progress = std::clamp(static_cast<int>(share * 100), 0, 100);
  showFileProgress(f_, file_);
}

}  // namespace transfer
