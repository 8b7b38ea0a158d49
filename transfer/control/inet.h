// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The transfer control the FTP form drives, standing in for the Windows
// Internet Transfer Control: Execute starts a request on one worker thread and
// returns at once; StateChanged reports the end through the UI thread; the
// listing of a DIR is read back with GetChunk. A failed request's error is
// raised once, by the next Execute or GetChunk. ExecuteBatch runs the files
// of a folder on a few connections at once, each with a thread of its own.

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "transfer/control/listing_parser.h"
#include "transfer/control/server_certificate.h"
#include "transfer/control/ssh_host_keys.h"
#include "transfer/control/transfer_error.h"

namespace transfer {

class Requests;
struct Job;
struct Operation;

constexpr int kStateError = 11;              // the request failed
constexpr int kStateResponseCompleted = 12;  // the request succeeded

// The most connections a batch runs on, the worker's own among them.
constexpr int kConnections = 4;

enum class BatchFileState {
  Waiting,     // not started yet
  Running,     // under way
  Arrived,     // moved whole
  Failed,      // failed or cancelled; nothing of it was kept
  NotStarted,  // the batch ended first: after a failure, or a cancel
};

// One file of a batch.
struct BatchFile {
  BatchFileState state = BatchFileState::Waiting;
  long long moved = 0;  // once ended: the bytes it moved
  // Failed: as Execute's error would have told it.
  int error = 0;
  std::string description;
  std::string reason;
  std::optional<transfer::RefusedCertificate> refusedCertificate;
  std::optional<transfer::RefusedHostKey> refusedHostKey;
};

// A running batch as a progress display needs it.
struct BatchTally {
  std::vector<long long> moved;  // each file's bytes so far
  int ended = 0;                 // files arrived or failed
  std::size_t firstOpen = 0;     // the first file, in the order given, not ended yet
};

class Inet {
 public:
  // Runs a callable on the UI thread. Without one, StateChanged runs on the worker.
  using Post = std::function<void(std::function<void()>)>;

  explicit Inet(Post post);  // starts the worker thread
  ~Inet();                   // cancels a running request within about a second and joins the worker
  Inet(const Inet&) = delete;
  Inet& operator=(const Inet&) = delete;

  int RemotePort = 21;  // applied to every request
  int Protocol = 2;     // 2 = FTP, the only one supported
  // The public-key pins ("sha256//...") the user chose to trust for servers
  // whose certificate the system does not accept, by "host:port".
  std::map<std::string, std::string> TrustedKeys;
  // For sftp:// addresses: the lines of the known-hosts files that vouch for
  // servers' host keys, and the private key files tried in turn (with the SSH
  // agent) when the password is empty.
  std::vector<std::string> KnownHosts;
  std::vector<std::string> SshKeyFiles;

  // "DIR path", "GET remote local", "PUT local remote" or "QUIT". Returns at
  // once. Throws kStillExecuting while a request runs, then the failed
  // request's error (once), then kBadUrl (URL, or RemotePort outside 0-65535)
  // or kBadRequest (operation, Protocol) for this call; none starts anything.
  // An empty URL means the last one accepted. QUIT never throws: it closes the
  // connection after any running request, and clears a pending error.
  void Execute(const std::string& url, const std::string& operation);

  // The next at most `size` bytes of a DIR's listing: "name\r\n" lines, a
  // folder's name ending in "/"; empty when all is read. dataType is ignored
  // (text and bytes are both a std::string). Throws kStillExecuting while the
  // request runs, and the failed request's error (once).
  std::string GetChunk(long size, int dataType);

  // "GET remote local" or "PUT local remote" operations, at least one, on the
  // server of `url`, run on up to kConnections connections at once: the
  // worker's own, and more opened for the batch and kept for the next.
  // Returns at once; throws as Execute does, and kBadRequest for any other
  // operation, and then starts nothing. A connection the server refuses (it
  // takes no more, before or after the login, or cuts it off in its first
  // file) leaves its file to the others; only when no other is left does the
  // file fail. After a file fails no further file starts (those
  // under way end), so that the caller can deal with the failure before the
  // rest. StateChanged reports the end of each file (when there is a Post),
  // and of the batch;
  // Cancel ends every file under way. StillExecuting holds until every file
  // has ended or will not start.
  void ExecuteBatch(const std::string& url, const std::vector<std::string>& operations);
  // The files of the running (or last) batch, in the order given.
  std::vector<BatchFile> BatchFiles() const;
  transfer::BatchTally BatchTally() const;

  bool StillExecuting() const;

  // Set when the last request was refused for the server's certificate: what
  // to show the user before asking whether to trust it.
  std::optional<transfer::RefusedCertificate> RefusedCertificate() const;
  // Set when the last request was refused for the SSH server's host key.
  std::optional<transfer::RefusedHostKey> RefusedHostKey() const;
  // Whether the last request's connection was protected by TLS or SSH.
  bool Encrypted() const;
  // The server's own name (its PWD) for the folder the last DIR listed, once
  // that has ended; empty when the server did not tell. Two paths that reach
  // one folder through a link read the same on servers that resolve links.
  std::string ServerPath() const;
  // The last DIR's entries in the listing's order, with the size and time the
  // server told for each, once it has ended; GetChunk's text names the same
  // entries.
  std::vector<ListingEntry> ListedEntries() const;
  // Ends the running request, or every file of a batch under way, at once
  // (within a few milliseconds on a local network), as a failure; a download's partial file is removed and an
  // older file of its name kept. Nothing when no request runs; the next Execute starts afresh.
  void Cancel();

  // The bytes the running (or last) request has moved so far, and all it
  // will move: 0 until known, for a listing, and for a server that does not
  // tell a file's size.
  long long BytesTransferred() const;
  long long BytesToTransfer() const;

  // Called through `post` with kStateResponseCompleted or kStateError when a
  // request ends; QUIT reports nothing.
  std::function<void(int state)> StateChanged;

  // Connect (and log in) within `connect`; fail a transfer or a server answer
  // that makes no progress for `stall`. Taken by the next Execute.
  void setTimeouts(std::chrono::seconds connect, std::chrono::seconds stall);

 private:
  struct Shared;
  void work();
  // An extra connection of the batches: its own session on its own thread.
  void lane(int index);
  // Runs files of the current batch on connection `index` until none is left
  // to start. `requests` is null when its session could not be made;
  // `connected`, for a connection opened for batches, whether it is logged in.
  void takePart(int index, Requests* requests, const TransferError* broken, bool* connected);
  void notify(int state);
  void endBatch(std::unique_lock<std::mutex>& lock);
  void fillJob(Job& job, Operation operation, const Shared& s) const;

  Post post_;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::unique_ptr<Shared> shared_;
  std::thread worker_;
  std::vector<std::thread> lanes_;
};

}  // namespace transfer
