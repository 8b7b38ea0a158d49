// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One request of the transfer control as the worker runs it: a listing, a
// download or an upload on one of the control's libcurl sessions.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "transfer/control/curl_session.h"
#include "transfer/control/ftp_address.h"
#include "transfer/control/listing_parser.h"
#include "transfer/control/operation.h"
#include "transfer/control/server_certificate.h"
#include "transfer/control/sftp_requests.h"
#include "transfer/control/transfer_error.h"
#include "transfer/control/watchdog.h"

namespace transfer {

// A request as Execute accepted it, with the settings of that moment.
struct Job {
  Operation operation;
  FtpAddress address;
  std::string url;
  long port = 21;
  std::chrono::seconds connectTimeout{15};
  std::chrono::seconds stallTimeout{30};
  // The public keys the user chose to trust, by "host:port".
  std::map<std::string, std::string> trustedKeys;
  // SSH: the known-hosts lines that vouch for host keys, and the private key
  // files to try, in order, when the password is empty.
  std::vector<std::string> knownHosts;
  std::vector<std::string> keyFiles;
};

// What a request leaves for the caller: a DIR's formatted listing, and the
// server's own name for the folder it listed (its answer to PWD there, empty
// when it gave none).
struct RequestOutcome {
  std::string listing;
  std::string serverPath;
  std::vector<ListingEntry> entries;  // the listing's entries with their facts
};

// File sizes from the listings, by the folder's URL and port, then by name:
// a folder is listed on one connection and its files fetched on several.
class ListedSizes {
 public:
  void keep(const std::string& folder, const std::vector<ListingEntry>& entries);
  std::optional<long long> find(const std::string& folder, const std::string& name) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::unordered_map<std::string, long long>> sizes_;
};

// Runs requests on one session, so the server's connection is reused.
class Requests {
 public:
  Requests(CurlSession& session, const std::atomic<bool>& cancel, ByteCounts& counts, ListedSizes& sizes)
      : session_(session), cancel_(cancel), watchdog_(session, cancel, counts), listedSizes_(sizes) {}

  // Only a DIR fills the outcome.
  RequestOutcome run(const Job& job);
  // Logs in and enters the folder of the job's file, moving nothing: a
  // connection opened for a batch proves itself before it takes a file.
  // Over SSH nothing is sent. Throws the failure.
  void connect(const Job& job);

  // Set when the last request was refused for the server's certificate.
  const std::optional<RefusedCertificate>& refused() const { return refused_; }
  // Set when the last request was refused for the SSH server's host key.
  const std::optional<RefusedHostKey>& refusedHostKey() const { return refusedHostKey_; }
  // Whether the connection the last request used was protected by TLS or SSH.
  bool encrypted() const { return encrypted_; }
  // Whether the last request failed while this session was still connecting
  // or logging in, for a reason that says nothing about the file: a server
  // that takes no more connections answers 421 ("too many connections"),
  // hangs up, or refuses the connection outright.
  bool connectionRefused() const { return connectionRefused_; }
  // Whether the last request failed because its connection broke off once
  // the transfer had begun (a hang-up or a reset, on either connection).
  bool connectionDropped() const { return connectionDropped_; }

 private:
  // `expected` stands for the size libcurl does not learn (a download that
  // sends no SIZE), for the progress display.
  void configure(const Job& job, long long expected = 0);
  // Runs the configured request and notes how its connection was protected.
  CURLcode perform(const Job& job);

  TransferError failure(CURLcode code) const;

  CURLcode fetchListing(const Job& job, const char* command, std::string& raw, std::string& lastReply);

  // MLSD says plainly which entries are folders; servers that do not know it
  // answer 500-504 and get LIST from then on. A link whose kind the listing
  // does not tell is a folder when the server lets us change into it.
  RequestOutcome list(const Job& job);
  RequestOutcome listed(const Job& job, std::string_view raw, ListingFormat format,
                        const std::string& lastReply);
  bool changesInto(const Job& job, const std::string& name);
  // The URL of folder `name` in the listed folder; none for a name no request can carry.
  static std::optional<std::string> entryFolderUrl(const Job& job, const std::string& name);

  // sftp_requests.cpp
  void configureSsh(const Job& job, const std::string& host, long port);
  CURLcode performSsh(const Job& job);
  RequestOutcome listSftp(const Job& job);
  bool listsAsFolder(const Job& job, const std::string& name);

  // The size the last listing of the file's folder gave it, if any.
  std::optional<long long> listedSize(const Job& job) const;
  void keepSizes(const Job& job, const std::vector<ListingEntry>& entries);
  // Notes whether a failure was a refusal, or a connection dropped.
  void noteRefusal(CURLcode code);
  // The server's answer to SIZE for the job's file; nothing when it gives none.
  std::optional<long long> remoteSize(const Job& job);

  void download(const Job& job);

  void upload(const Job& job);

  CurlSession& session_;
  const std::atomic<bool>& cancel_;
  Watchdog watchdog_;
  CertificateCapture capture_;
  std::optional<RefusedCertificate> refused_;
  bool ssh_ = false;  // the request being run is an sftp:// one
  HostKeyGate hostKeyGate_;
  std::optional<RefusedHostKey> refusedHostKey_;
  bool encrypted_ = false;
  std::string server_;  // "host:port" of the request being run
  bool connectionRefused_ = false;
  bool connectionDropped_ = false;
  std::set<std::string> serversWithoutMlsd_;
  ListedSizes& listedSizes_;
};

}  // namespace transfer
