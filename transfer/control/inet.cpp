// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/inet.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "transfer/control/curl_session.h"
#include "transfer/control/ftp_address.h"
#include "transfer/control/operation.h"
#include "transfer/control/requests.h"

namespace transfer {
namespace {

// libcurl's global set-up must not race with other threads, so it runs once,
// on the thread that makes the first control.
void initCurlOnce() {
  static const struct Global {
    Global() : code(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~Global() {
      if (code == CURLE_OK) curl_global_cleanup();
    }
    CURLcode code;
  } global;
}

struct Quit {};
struct BatchStart {};

using Task = std::variant<Job, Quit, BatchStart>;

}  // namespace

struct Inet::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Task> tasks;
  bool stopping = false;
  bool busy = false;  // from Execute until the request's outcome is stored
  // Kept as plain text: an exception's message buffer is shared between copies,
  // so each thread makes its own TransferError.
  struct Failure {
    int number;
    std::string description;
    std::string reason;
  };
  std::optional<Failure> failure;
  std::string listing;
  std::string serverPath;
  std::vector<ListingEntry> entries;
  std::size_t readPosition = 0;
  std::optional<transfer::RefusedCertificate> refused;
  std::optional<transfer::RefusedHostKey> refusedHostKey;
  bool encrypted = false;

  // A request or batch accepted. Called with the mutex held.
  void begin() {
    refused.reset();
    refusedHostKey.reset();
    busy = true;
    cancel = false;
    for (ByteCounts& each : counts) {
      each.moved = 0;
      each.expected = 0;
    }
    listing.clear();
    serverPath.clear();
    entries.clear();
    readPosition = 0;
  }

  // Raises the failed request's error once. Called with the mutex held.
  void raisePendingFailure() {
    if (!failure) return;
    const TransferError error(failure->number, failure->description, failure->reason);
    failure.reset();
    throw error;
  }
  std::string lastUrl;
  std::chrono::seconds connectTimeout{15};
  std::chrono::seconds stallTimeout{30};
  std::atomic<bool> cancel{false};  // read while a request runs, without the mutex
  // Likewise written there: each connection's, the worker's first.
  std::array<ByteCounts, kConnections> counts;
  ListedSizes sizes;

  struct Batch {
    std::uint64_t generation = 0;
    bool active = false;
    std::vector<Job> jobs;
    std::vector<BatchFile> files;
    std::size_t next = 0;              // the next file never started
    std::set<std::size_t> handedBack;  // files a refused connection left, taken first
    int running = 0;
    int width = 0;  // connections asked to take part
    int lanes = 0;  // connections still taking part
    int ended = 0;
    bool stopStarting = false;               // a file failed
    bool refusalSeen = false;                // the server refused a connection
    std::array<int, kConnections> fileOf{};  // the file each connection runs, -1 for none
  } batch;
  std::array<bool, kConnections> closeRequested{};

  // Every file that has not started will not; the batch is over. Called with the mutex held.
  void endBatch() {
    for (BatchFile& file : batch.files) {
      if (file.state == BatchFileState::Waiting) file.state = BatchFileState::NotStarted;
    }
    batch.active = false;
    busy = false;
    wake.notify_all();
  }
};

// The settings of the moment go with each request: a later change touches
// only later requests.
void Inet::fillJob(Job& job, Operation operation, const Shared& s) const {
  job.operation = std::move(operation);
  job.url = job.operation.kind == Operation::Kind::Dir ? directoryUrl(job.address, job.operation.remotePath)
                                                       : fileUrl(job.address, job.operation.remotePath);
  job.port = job.address.port.value_or(RemotePort);
  job.connectTimeout = s.connectTimeout;
  job.stallTimeout = s.stallTimeout;
  job.trustedKeys = TrustedKeys;
  job.knownHosts = KnownHosts;
  job.keyFiles = SshKeyFiles;
}

Inet::Inet(Post post)
    : post_(std::move(post)),
      alive_(std::make_shared<std::atomic<bool>>(true)),
      shared_(std::make_unique<Shared>()) {
  initCurlOnce();
  worker_ = std::thread(&Inet::work, this);
}

Inet::~Inet() {
  alive_->store(false);
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    shared_->cancel = true;
  }
  shared_->wake.notify_all();
  worker_.join();
  for (std::thread& lane : lanes_)
    lane.join();
}

void Inet::Execute(const std::string& url, const std::string& operation) {
  std::optional<Operation> parsed;
  std::optional<TransferError> unsupported;
  try {
    parsed = parseOperation(operation);
  } catch (const TransferError& error) {
    unsupported = error;
  }

  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  if (parsed && parsed->kind == Operation::Kind::Quit) {
    s.failure.reset();
    s.tasks.push_back(Quit{});
    s.wake.notify_one();
    return;
  }
  if (s.busy) throw TransferError(kStillExecuting, "Still executing the last request.");
  s.raisePendingFailure();
  if (Protocol != 2) throw TransferError(kBadRequest, "Only the FTP protocol is supported.");
  const std::string& target = url.empty() ? s.lastUrl : url;
  if (target.empty()) throw TransferError(kBadUrl, "The URL is malformed: no URL given.");
  Job job;
  job.address = parseFtpAddress(target);
  if (!job.address.port && (RemotePort < 0 || RemotePort > 65535))
    throw TransferError(kBadUrl, "The URL is malformed: bad port number.");
  if (unsupported) throw *unsupported;
  fillJob(job, std::move(*parsed), s);

  s.lastUrl = target;
  s.begin();
  s.tasks.push_back(std::move(job));
  s.wake.notify_all();
}

void Inet::ExecuteBatch(const std::string& url, const std::vector<std::string>& operations) {
  std::vector<Operation> parsed;
  std::optional<TransferError> unsupported;
  try {
    for (const std::string& operation : operations) {
      parsed.push_back(parseOperation(operation));
      const Operation::Kind kind = parsed.back().kind;
      if (kind != Operation::Kind::Get && kind != Operation::Kind::Put)
        throw TransferError(kBadRequest, "Only GET and PUT requests run as a batch.");
    }
    if (parsed.empty()) throw TransferError(kBadRequest, "A batch needs a file.");
  } catch (const TransferError& error) {
    unsupported = error;
  }

  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  if (s.busy) throw TransferError(kStillExecuting, "Still executing the last request.");
  s.raisePendingFailure();
  if (Protocol != 2) throw TransferError(kBadRequest, "Only the FTP protocol is supported.");
  const std::string& target = url.empty() ? s.lastUrl : url;
  if (target.empty()) throw TransferError(kBadUrl, "The URL is malformed: no URL given.");
  const FtpAddress address = parseFtpAddress(target);
  if (!address.port && (RemotePort < 0 || RemotePort > 65535))
    throw TransferError(kBadUrl, "The URL is malformed: bad port number.");
  if (unsupported) throw *unsupported;

  Shared::Batch& batch = s.batch;
  batch.jobs.clear();
  for (Operation& operation : parsed) {
    Job job;
    job.address = address;
    fillJob(job, std::move(operation), s);
    batch.jobs.push_back(std::move(job));
  }
  ++batch.generation;
  batch.active = true;
  batch.files.assign(batch.jobs.size(), BatchFile{});
  batch.next = 0;
  batch.handedBack.clear();
  batch.running = 0;
  batch.width = static_cast<int>(std::min<std::size_t>(kConnections, batch.jobs.size()));
  batch.lanes = batch.width;
  batch.ended = 0;
  batch.stopStarting = false;
  batch.refusalSeen = false;
  batch.fileOf.fill(-1);
  s.lastUrl = target;
  s.begin();
  if (batch.width > 1 && lanes_.empty()) {
    for (int index = 1; index < kConnections; ++index)
      lanes_.emplace_back(&Inet::lane, this, index);
  }
  s.tasks.push_back(BatchStart{});
  s.wake.notify_all();
}

std::vector<BatchFile> Inet::BatchFiles() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->batch.files;
}

BatchTally Inet::BatchTally() const {
  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  transfer::BatchTally tally;
  tally.moved.reserve(s.batch.files.size());
  for (const BatchFile& file : s.batch.files)
    tally.moved.push_back(file.moved);
  for (std::size_t index = 0; index < s.batch.fileOf.size(); ++index) {
    if (const int file = s.batch.fileOf[index];
        file >= 0 && static_cast<std::size_t>(file) < tally.moved.size())
      tally.moved[static_cast<std::size_t>(file)] = s.counts[index].moved;
  }
  tally.ended = s.batch.ended;
  tally.firstOpen = static_cast<std::size_t>(std::find_if(s.batch.files.begin(), s.batch.files.end(),
                                                          [](const BatchFile& file) {
                                                            return file.state != BatchFileState::Arrived &&
                                                                   file.state != BatchFileState::Failed;
                                                          }) -
                                             s.batch.files.begin());
  return tally;
}

std::optional<RefusedCertificate> Inet::RefusedCertificate() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->refused;
}

std::optional<RefusedHostKey> Inet::RefusedHostKey() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->refusedHostKey;
}

bool Inet::Encrypted() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->encrypted;
}

std::string Inet::GetChunk(long size, int /*dataType*/) {
  Shared& s = *shared_;
  std::lock_guard lock(s.mutex);
  if (s.busy) throw TransferError(kStillExecuting, "Still executing the last request.");
  s.raisePendingFailure();
  if (size <= 0) return {};
  const std::size_t count = std::min(static_cast<std::size_t>(size), s.listing.size() - s.readPosition);
  std::string chunk = s.listing.substr(s.readPosition, count);
  s.readPosition += count;
  return chunk;
}

long long Inet::BytesTransferred() const {
  return shared_->counts[0].moved;
}

long long Inet::BytesToTransfer() const {
  return shared_->counts[0].expected;
}

std::string Inet::ServerPath() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->busy ? std::string() : shared_->serverPath;
}

std::vector<ListingEntry> Inet::ListedEntries() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->busy ? std::vector<ListingEntry>() : shared_->entries;
}

void Inet::Cancel() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->busy) shared_->cancel = true;
  shared_->wake.notify_all();
}

bool Inet::StillExecuting() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->busy;
}

void Inet::setTimeouts(std::chrono::seconds connect, std::chrono::seconds stall) {
  // libcurl reads zero as "its default" or "never", so a second is the least.
  std::lock_guard lock(shared_->mutex);
  shared_->connectTimeout = std::max(connect, std::chrono::seconds(1));
  shared_->stallTimeout = std::max(stall, std::chrono::seconds(1));
}

void Inet::notify(int state) {
  auto deliver = [this, alive = alive_, state] {
    if (alive->load() && StateChanged) StateChanged(state);
  };
  if (post_)
    post_(deliver);
  else
    deliver();
}

void Inet::work() {
  std::optional<CurlSession> session;
  std::optional<TransferError> broken;
  try {
    session.emplace();
  } catch (const TransferError& error) {
    broken = error;
  }
  std::optional<Requests> requests;
  if (session) requests.emplace(*session, shared_->cancel, shared_->counts[0], shared_->sizes);

  while (true) {
    Task task;
    {
      std::unique_lock lock(shared_->mutex);
      shared_->wake.wait(lock, [&] { return shared_->stopping || !shared_->tasks.empty(); });
      if (shared_->stopping) return;
      task = std::move(shared_->tasks.front());
      shared_->tasks.pop_front();
    }

    if (std::holds_alternative<Quit>(task)) {
      {
        std::lock_guard lock(shared_->mutex);
        shared_->closeRequested.fill(true);
        shared_->wake.notify_all();
      }
      try {
        if (session) session->closeConnection();
      } catch (const TransferError& error) {
        requests.reset();
        session.reset();
        broken = error;
      }
      continue;
    }
    if (std::holds_alternative<BatchStart>(task)) {
      takePart(0, requests ? &*requests : nullptr, broken ? &*broken : nullptr, nullptr);
      continue;
    }

    std::optional<Shared::Failure> failure;
    RequestOutcome outcome;
    try {
      if (!requests) throw *broken;
      outcome = requests->run(std::get<Job>(task));
    } catch (const TransferError& error) {
      failure = Shared::Failure{error.number, error.what(), error.reason};
    } catch (const std::exception& error) {
      failure = Shared::Failure{kRequestFailed, error.what(), {}};
    }
    const int state = failure ? kStateError : kStateResponseCompleted;
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) return;
      shared_->busy = false;
      if (requests) {
        shared_->refused = requests->refused();
        shared_->refusedHostKey = requests->refusedHostKey();
        shared_->encrypted = requests->encrypted();
      }
      shared_->failure = std::move(failure);
      shared_->listing = std::move(outcome.listing);
      shared_->serverPath = std::move(outcome.serverPath);
      shared_->entries = std::move(outcome.entries);
      shared_->readPosition = 0;
      // Posted before the lock is let go: a caller that sees the request
      // ended and then handles its pending events has had this one too, so
      // it cannot cut short a later wait.
      if (post_) notify(state);
    }
    if (!post_) notify(state);
  }
}

void Inet::lane(int index) {
  Shared& s = *shared_;
  std::optional<CurlSession> session;
  std::optional<TransferError> broken;
  try {
    session.emplace();
  } catch (const TransferError& error) {
    broken = error;
  }
  std::optional<Requests> requests;
  const auto at = static_cast<std::size_t>(index);
  if (session) requests.emplace(*session, s.cancel, s.counts[at], s.sizes);
  std::uint64_t seen = 0;
  bool connected = false;  // logged in, as far as this connection knows
  while (true) {
    bool close = false;
    {
      std::unique_lock lock(s.mutex);
      s.wake.wait(lock, [&] {
        return s.stopping || s.closeRequested[at] ||
               (s.batch.active && s.batch.generation != seen && index < s.batch.width);
      });
      if (s.stopping) return;
      close = s.closeRequested[at];
      s.closeRequested[at] = false;
      if (!close) seen = s.batch.generation;
    }
    if (!close) {
      takePart(index, requests ? &*requests : nullptr, broken ? &*broken : nullptr, &connected);
      // A server that refused a connection counts them: one kept open here
      // could keep out the worker's own when it has to connect again.
      std::lock_guard lock(s.mutex);
      if (s.stopping) return;
      close = s.batch.generation == seen && s.batch.refusalSeen;
    }
    if (close && session) {
      connected = false;
      try {
        session->closeConnection();
      } catch (const TransferError& error) {
        requests.reset();
        session.reset();
        broken = error;
      }
    }
  }
}

// Told with the mutex held, as each file's end is, so that the batch's end
// is the last thing a waiting handler hears of it.
void Inet::endBatch(std::unique_lock<std::mutex>& lock) {
  shared_->endBatch();
  if (shared_->stopping) return;
  if (post_) return notify(kStateResponseCompleted);
  lock.unlock();
  notify(kStateResponseCompleted);
}

void Inet::takePart(int index, Requests* requests, const TransferError* broken, bool* connected) {
  Shared& s = *shared_;
  Shared::Batch& batch = s.batch;
  const auto at = static_cast<std::size_t>(index);
  std::unique_lock lock(s.mutex);
  const std::uint64_t generation = batch.generation;
  // A connection without a session leaves its share to the others.
  if (!requests && index != 0) {
    if (--batch.lanes == 0 && batch.running == 0 && batch.active) endBatch(lock);
    return;
  }
  // Logged in for this batch, and no file has arrived on it yet.
  bool fresh = false;
  while (!s.stopping && batch.active && batch.generation == generation) {
    // A new connection logs in before it takes a file, so that a server
    // that refuses it keeps the files in their order on the others.
    if (connected && !*connected && !s.cancel && !batch.stopStarting &&
        (!batch.handedBack.empty() || batch.next < batch.jobs.size())) {
      const Job job = batch.jobs[batch.handedBack.empty() ? batch.next : *batch.handedBack.begin()];
      lock.unlock();
      bool refused = true;
      try {
        requests->connect(job);
        refused = false;
      } catch (const std::exception&) {
      }
      const bool full = refused && requests->connectionRefused();
      lock.lock();
      if (!refused) {
        *connected = true;
        fresh = true;
        continue;
      }
      if (batch.generation != generation) return;
      batch.refusalSeen = batch.refusalSeen || full;
      if (--batch.lanes == 0 && batch.running == 0 && batch.active) endBatch(lock);
      return;
    }
    std::optional<std::size_t> file;
    if (!s.cancel && !batch.stopStarting) {
      if (!batch.handedBack.empty()) {
        file = *batch.handedBack.begin();
        batch.handedBack.erase(batch.handedBack.begin());
      } else if (batch.next < batch.jobs.size()) {
        file = batch.next++;
      }
    }
    if (!file) {
      if (batch.running == 0) return endBatch(lock);
      s.wake.wait(lock);
      continue;
    }
    ++batch.running;
    batch.files[*file].state = BatchFileState::Running;
    batch.fileOf[at] = static_cast<int>(*file);
    s.counts[at].moved = 0;
    s.counts[at].expected = 0;
    const Job job = batch.jobs[*file];
    lock.unlock();

    std::optional<Shared::Failure> failure;
    try {
      if (!requests) throw *broken;
      requests->run(job);
    } catch (const TransferError& error) {
      failure = Shared::Failure{error.number, error.what(), error.reason};
    } catch (const std::exception& error) {
      failure = Shared::Failure{kRequestFailed, error.what(), {}};
    }

    lock.lock();
    if (connected) *connected = !failure;
    --batch.running;
    batch.fileOf[at] = -1;
    BatchFile& ended = batch.files[*file];
    // A server may also let a connection in and throw it out in the middle
    // of its first file, which says as little about the file.
    const bool thrownOut =
        requests && (requests->connectionRefused() || (fresh && requests->connectionDropped()));
    fresh = fresh && failure;
    if (failure && thrownOut && batch.lanes > 1 && !s.cancel) {
      // The server takes no more connections: the others go on without this one.
      ended.state = BatchFileState::Waiting;
      batch.handedBack.insert(*file);
      batch.refusalSeen = true;
      --batch.lanes;
      s.wake.notify_all();
      return;
    }
    ended.moved = s.counts[at].moved;
    ended.state = failure ? BatchFileState::Failed : BatchFileState::Arrived;
    if (failure) {
      ended.error = failure->number;
      ended.description = std::move(failure->description);
      ended.reason = std::move(failure->reason);
      if (requests) {
        ended.refusedCertificate = requests->refused();
        ended.refusedHostKey = requests->refusedHostKey();
      }
      batch.stopStarting = true;
    }
    ++batch.ended;
    s.wake.notify_all();
    // Posted with the mutex held, so no file's report can come after the
    // batch's own end; without a poster the state is told at the end only.
    if (post_ && !s.stopping) notify(failure ? kStateError : kStateResponseCompleted);
  }
}

}  // namespace transfer
