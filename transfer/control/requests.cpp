// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/requests.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "platform/translation.h"
#include "transfer/control/local_files.h"

namespace transfer {
namespace {

std::size_t appendToText(char* data, std::size_t size, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

// libcurl hands every server reply line to the header callback; the last one
// of a listing is the answer to the PWD sent after it.
std::size_t keepLastReply(char* data, std::size_t size, std::size_t count, void* reply) {
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
    line.pop_back();
  *static_cast<std::string*>(reply) = std::move(line);
  return size * count;
}

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::string hostOf(const std::string& url) {
  CURLU* handle = curl_url();
  if (!handle) return {};
  std::string host;
  char* text = nullptr;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(handle, CURLUPART_HOST, &text, 0) == CURLUE_OK) {
    host = text;
    curl_free(text);
  }
  curl_url_cleanup(handle);
  return host;
}

// What a user can act on, from libcurl's code and the server's last reply.
std::string plainReason(CURLcode code, long reply, bool connected) {
  if (reply == 452 || reply == 552 || code == CURLE_REMOTE_DISK_FULL)
    return QT_TRANSLATE_NOOP("text", "the server's disk is full");
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return QT_TRANSLATE_NOOP("text", "the host name is not known");
    case CURLE_COULDNT_CONNECT:
      return QT_TRANSLATE_NOOP("text", "the host does not answer");
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
      return connected ? QT_TRANSLATE_NOOP("text", "the server stopped answering")
                       : QT_TRANSLATE_NOOP("text", "the host does not answer");
    case CURLE_LOGIN_DENIED:
      return QT_TRANSLATE_NOOP("text", "the user name or password was refused");
    case CURLE_WEIRD_SERVER_REPLY:
      return QT_TRANSLATE_NOOP("text", "the server's answer is not FTP");
    case CURLE_REMOTE_ACCESS_DENIED:
      return QT_TRANSLATE_NOOP("text", "the folder does not exist, or permission was denied");
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
      return QT_TRANSLATE_NOOP("text", "the file does not exist, or permission was denied");
    case CURLE_UPLOAD_FAILED:
      return QT_TRANSLATE_NOOP("text", "the server refused the file (permission denied)");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      return QT_TRANSLATE_NOOP("text", "the connection dropped");
    case CURLE_ABORTED_BY_CALLBACK:
      return QT_TRANSLATE_NOOP("text", "stopped");
    case CURLE_USE_SSL_FAILED:
      return QT_TRANSLATE_NOOP("text", "the server does not offer encryption");
    case CURLE_PEER_FAILED_VERIFICATION:
      return QT_TRANSLATE_NOOP("text", "the server's certificate is not trusted");
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return QT_TRANSLATE_NOOP("text", "the server's certificate has changed");
    case CURLE_SSL_CONNECT_ERROR:
      return QT_TRANSLATE_NOOP("text", "the encrypted connection could not be set up");
    default:
      return {};
  }
}

TransferError failureOf(CURLcode code, const CurlSession& session) {
  const std::string detail = " (" + session.errorText(code) + ").";
  std::string reason = plainReason(code, session.responseCode(), session.connected());
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_WEIRD_SERVER_REPLY:
      return {kCannotConnect, "Cannot connect to the remote host" + detail, std::move(reason)};
    case CURLE_USE_SSL_FAILED:
      return {kCannotConnect,
              "Cannot connect to the remote host (it does not offer encryption, which the ftpes:// "
              "address requires).",
              QT_TRANSLATE_NOOP("text", "the server does not offer encryption")};
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
      if (!session.connected())
        return {kCannotConnect, "Cannot connect to the remote host" + detail, std::move(reason)};
      return {kTimedOut, "The request timed out" + detail, std::move(reason)};
    case CURLE_ABORTED_BY_CALLBACK:
      return {kRequestFailed, "The request was cancelled.", std::move(reason)};
    default:
      return {kRequestFailed, "The request failed" + detail, std::move(reason)};
  }
}

// "257 "/pub/a ""quoted"" name" is the current directory": the path between
// the quotes, a doubled quote standing for one. Empty for any other reply.
std::string pathOfPwdReply(std::string_view reply) {
  if (!reply.starts_with("257")) return {};
  std::size_t at = reply.find('"');
  if (at == std::string_view::npos) return {};
  std::string path;
  for (++at; at < reply.size(); ++at) {
    if (reply[at] != '"') {
      path += reply[at];
    } else if (at + 1 < reply.size() && reply[at + 1] == '"') {
      path += '"';
      ++at;
    } else {
      return path;
    }
  }
  return {};
}

// libcurl's own 16 KiB receive buffer costs many times the system calls on
// a fast link; 512 KiB is the most it takes. Uploads keep libcurl's 64 KiB:
// with more, the byte count runs ahead of what the server has taken.
constexpr long kNetworkBuffer = 512L * 1024;
// Folders whose listed sizes are kept; past that the oldest are dropped all at once.
constexpr std::size_t kFoldersWithSizes = 10000;

// The URL of the folder a file's URL lies in, with the port: where its size
// was kept when the folder was listed.
std::string folderKey(const std::string& url, long port) {
  return url.substr(0, url.rfind('/') + 1) + " " + std::to_string(port);
}

std::string fileNameOf(const std::string& remotePath) {
  return remotePath.substr(remotePath.rfind('/') + 1);
}

// "213 1234", the answer to SIZE; nothing for any other reply.
std::optional<long long> sizeOfReply(std::string_view reply) {
  if (!reply.starts_with("213 ")) return std::nullopt;
  reply.remove_prefix(4);
  long long size = 0;
  const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), size);
  if (error != std::errc() || end != reply.data() + reply.size() || size < 0) return std::nullopt;
  return size;
}

}  // namespace

void ListedSizes::keep(const std::string& folder, const std::vector<ListingEntry>& entries) {
  std::lock_guard lock(mutex_);
  if (sizes_.size() >= kFoldersWithSizes) sizes_.clear();
  auto& sizes = sizes_[folder];
  sizes.clear();
  for (const ListingEntry& entry : entries) {
    // A link's listed size is the link's own, not its target's.
    if (entry.facts.size && !entry.isDirectory && !entry.isLink) sizes.emplace(entry.name, *entry.facts.size);
  }
}

std::optional<long long> ListedSizes::find(const std::string& folder, const std::string& name) const {
  std::lock_guard lock(mutex_);
  const auto kept = sizes_.find(folder);
  if (kept == sizes_.end()) return std::nullopt;
  const auto file = kept->second.find(name);
  if (file == kept->second.end()) return std::nullopt;
  return file->second;
}

RequestOutcome Requests::run(const Job& job) {
  connectionRefused_ = false;
  connectionDropped_ = false;
  switch (job.operation.kind) {
    case Operation::Kind::Dir:
      return job.address.encryption == Encryption::Ssh ? listSftp(job) : list(job);
    case Operation::Kind::Get:
      download(job);
      return {};
    case Operation::Kind::Put:
      upload(job);
      return {};
    case Operation::Kind::Quit:
      break;
  }
  return {};
}

void Requests::connect(const Job& job) {
  connectionRefused_ = false;
  connectionDropped_ = false;
  if (job.address.encryption == Encryption::Ssh) return;
  Job probe = job;
  probe.url = job.url.substr(0, job.url.rfind('/') + 1);
  configure(probe);
  session_.set(CURLOPT_NOBODY, 1L);
  const CURLcode code = perform(probe);
  if (code != CURLE_OK) throw failure(code);
}

void Requests::configure(const Job& job, long long expected) {
  session_.reset();
  session_.set(CURLOPT_URL, job.url);
  session_.set(CURLOPT_BUFFERSIZE, kNetworkBuffer);
  // Every data connection adds an entry, keyed by its port, which libcurl
  // scans on each request; the data connection goes to the control
  // connection's address, so nothing needs resolving again.
  session_.set(CURLOPT_DNS_CACHE_TIMEOUT, 0L);
  const Encryption encryption = job.address.encryption;
  ssh_ = encryption == Encryption::Ssh;
  session_.set(CURLOPT_PROTOCOLS_STR, ssh_ ? "sftp" : "ftp,ftps");
  // Implicit TLS and SSH listen on ports of their own; a port typed in the address wins.
  const long port = encryption == Encryption::Implicit ? job.address.port.value_or(990)
                    : ssh_                             ? job.address.port.value_or(22)
                                                       : job.port;
  session_.set(CURLOPT_PORT, port);
  server_ = hostOf(job.url) + ":" + std::to_string(port);
  // Control and data both protected; "try" falls back to plain FTP only when
  // the server answers AUTH TLS with a refusal.
  session_.set(CURLOPT_USE_SSL, encryption == Encryption::IfOffered ? static_cast<long>(CURLUSESSL_TRY)
                                                                    : static_cast<long>(CURLUSESSL_ALL));
  session_.set(CURLOPT_SSL_CTX_FUNCTION, &CertificateCapture::onSslContext);
  session_.set(CURLOPT_SSL_CTX_DATA, static_cast<void*>(&capture_));
  if (const auto trusted = job.trustedKeys.find(server_); trusted != job.trustedKeys.end()) {
    // The user accepted this key for this server: it alone is checked, in
    // place of the trust store and the name, on every connection.
    session_.set(CURLOPT_SSL_VERIFYPEER, 0L);
    session_.set(CURLOPT_SSL_VERIFYHOST, 0L);
    session_.set(CURLOPT_PINNEDPUBLICKEY, trusted->second);
  }
  if (ssh_)
    configureSsh(job, hostOf(job.url), port);
  else if (job.address.user) {
    session_.set(CURLOPT_USERNAME, *job.address.user);
    session_.set(CURLOPT_PASSWORD, job.address.password);
  }
  // Signals would reach the wrong thread; libcurl's resolver runs in threads instead.
  session_.set(CURLOPT_NOSIGNAL, 1L);
  session_.set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout.count()));
  session_.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(job.stallTimeout.count()));
  session_.set(CURLOPT_NOPROGRESS, 0L);
  session_.set(CURLOPT_XFERINFOFUNCTION, &Watchdog::onProgress);
  session_.set(CURLOPT_XFERINFODATA, static_cast<void*>(&watchdog_));
  if (ssh_)
    watchdog_.start(job.stallTimeout, expected, true, [this] { session_.keptSocket().cut(); });
  else
    watchdog_.start(job.stallTimeout, expected);
}

// Nothing of the file was asked for yet: the connection or the login failed
// in a way a server full of connections shows. A certificate or host key
// refused is the user's question, never a full server.
void Requests::noteRefusal(CURLcode code) {
  const bool hangUp = code == CURLE_COULDNT_CONNECT || code == CURLE_WEIRD_SERVER_REPLY ||
                      code == CURLE_LOGIN_DENIED || code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR ||
                      code == CURLE_SEND_ERROR || code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSH ||
                      // libcurl's word for an SSH server that hangs up before its greeting
                      (ssh_ && code == CURLE_FAILED_INIT);
  // libcurl reads an FTP server's 421 as a time-out.
  connectionRefused_ = code != CURLE_OK && code != CURLE_ABORTED_BY_CALLBACK && !refused_ &&
                       !refusedHostKey_ && !session_.transferStarted() &&
                       (hangUp || session_.responseCode() == 421);
  const bool broken = code == CURLE_PARTIAL_FILE || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR ||
                      code == CURLE_GOT_NOTHING || (ssh_ && code == CURLE_SSH);
  connectionDropped_ = !connectionRefused_ && broken && session_.transferStarted();
}

CURLcode Requests::perform(const Job& job) {
  refused_.reset();
  refusedHostKey_.reset();
  capture_.clear();
  if (ssh_) {
    const CURLcode code = performSsh(job);
    noteRefusal(code);
    return code;
  }
  const CURLcode code = session_.perform(cancel_);
  // Data connections are protected exactly when the control connection is.
  // A request on the kept control connection that opened no connection at
  // all shook no hands: it was as protected as the one before.
  long newConnections = 0;
  curl_easy_getinfo(session_.handle(), CURLINFO_NUM_CONNECTS, &newConnections);
  if (capture_.startedTls())
    encrypted_ = true;
  else if (newConnections > 0)
    encrypted_ = false;
  if ((code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) && capture_.last()) {
    refused_ = RefusedCertificate{server_, *capture_.last(), job.trustedKeys.contains(server_)};
    encrypted_ = false;
  }
  noteRefusal(code);
  return code;
}

TransferError Requests::failure(CURLcode code) const {
  if (refused_)
    return {kCannotConnect,
            refused_->changed ? "Cannot connect to the remote host (its certificate has changed since it was "
                                "trusted)."
                              : "Cannot connect to the remote host (its certificate is not trusted).",
            refused_->changed ? QT_TRANSLATE_NOOP("text", "the server's certificate has changed")
                              : QT_TRANSLATE_NOOP("text", "the server's certificate is not trusted")};
  if (code == CURLE_ABORTED_BY_CALLBACK && watchdog_.stalled())
    return {
        kTimedOut,
        "The request timed out (no data moved for " + std::to_string(watchdog_.stallTime().count()) + " s).",
        session_.transferStarted() ? QT_TRANSLATE_NOOP("text", "the server stopped sending")
                                   : QT_TRANSLATE_NOOP("text", "the server stopped answering")};
  if (ssh_)
    if (std::optional<TransferError> error = sshFailure(code, session_, hostKeyGate_)) return *error;
  return failureOf(code, session_);
}

// The PWD after the listing, still in the listed folder, names it as the
// server knows it (links resolved, on most servers); a server that refuses
// PWD does not fail the listing ("*").
CURLcode Requests::fetchListing(const Job& job, const char* command, std::string& raw,
                                std::string& lastReply) {
  configure(job);
  if (command) session_.set(CURLOPT_CUSTOMREQUEST, command);
  session_.set(CURLOPT_WRITEFUNCTION, &appendToText);
  session_.set(CURLOPT_WRITEDATA, static_cast<void*>(&raw));
  const std::unique_ptr<curl_slist, SlistDeleter> afterwards(curl_slist_append(nullptr, "*PWD"));
  if (afterwards) session_.set(CURLOPT_POSTQUOTE, afterwards.get());
  session_.set(CURLOPT_HEADERFUNCTION, &keepLastReply);
  session_.set(CURLOPT_HEADERDATA, static_cast<void*>(&lastReply));
  return perform(job);
}

RequestOutcome Requests::list(const Job& job) {
  const std::string server =
      job.address.base + ":" + std::to_string(job.port) + ":" + job.address.user.value_or("");
  std::string lastReply;
  if (!serversWithoutMlsd_.contains(server)) {
    std::string raw;
    const CURLcode code = fetchListing(job, "MLSD", raw, lastReply);
    if (code == CURLE_OK) return listed(job, raw, ListingFormat::Mlsd, lastReply);
    const long reply = session_.responseCode();
    if (code != CURLE_FTP_COULDNT_RETR_FILE || reply < 500 || reply > 504) throw failure(code);
    serversWithoutMlsd_.insert(server);
  }
  std::string raw;
  const CURLcode code = fetchListing(job, nullptr, raw, lastReply);
  if (code != CURLE_OK) throw failure(code);
  return listed(job, raw, ListingFormat::List, lastReply);
}

RequestOutcome Requests::listed(const Job& job, std::string_view raw, ListingFormat format,
                                const std::string& lastReply) {
  RequestOutcome outcome;
  outcome.serverPath = pathOfPwdReply(lastReply);
  std::vector<ListingEntry> entries = parseListing(raw, format);
  for (ListingEntry& entry : entries) {
    if (entry.isLink) entry.isDirectory = changesInto(job, entry.name);
  }
  keepSizes(job, entries);
  outcome.listing = formatEntries(entries);
  outcome.entries = std::move(entries);
  return outcome;
}

// CWD alone (no body): a refusal means a link to a file, or to nothing; any
// other failure ends the listing, as the connection is in doubt.
bool Requests::changesInto(const Job& job, const std::string& name) {
  const std::optional<std::string> url = entryFolderUrl(job, name);
  if (!url) return false;
  Job probe = job;
  probe.url = *url;
  configure(probe);
  session_.set(CURLOPT_NOBODY, 1L);
  const CURLcode code = perform(probe);
  if (code == CURLE_OK) return true;
  if (code == CURLE_REMOTE_ACCESS_DENIED) return false;
  throw failure(code);
}

std::optional<std::string> Requests::entryFolderUrl(const Job& job, const std::string& name) {
  if (name.find('/') != std::string::npos) return std::nullopt;
  const std::string& folder = job.operation.remotePath;
  try {
    return directoryUrl(job.address, folder + (folder.empty() || folder.ends_with('/') ? "" : "/") + name);
  } catch (const TransferError&) {
    return std::nullopt;
  }
}

void Requests::keepSizes(const Job& job, const std::vector<ListingEntry>& entries) {
  listedSizes_.keep(folderKey(job.url, job.port), entries);
}

std::optional<long long> Requests::listedSize(const Job& job) const {
  return listedSizes_.find(folderKey(job.url, job.port), fileNameOf(job.operation.remotePath));
}

// SIZE alone: libcurl asks it for a request without a body.
std::optional<long long> Requests::remoteSize(const Job& job) {
  configure(job);
  session_.set(CURLOPT_NOBODY, 1L);
  if (perform(job) != CURLE_OK) return std::nullopt;
  curl_off_t size = -1;
  if (curl_easy_getinfo(session_.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK || size < 0)
    return std::nullopt;
  return size;
}

// With the size from the listing, RETR goes without SIZE before it; only a
// file that arrives at another size is measured, since the server may have
// cut the transfer short or the file may have changed since it was listed.
void Requests::download(const Job& job) {
  PartFile file(job.operation.localPath);
  const std::optional<long long> listed = listedSize(job);
  configure(job, listed.value_or(0));
  if (listed) session_.set(CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
  session_.set(CURLOPT_WRITEFUNCTION, &PartFile::write);
  session_.set(CURLOPT_WRITEDATA, static_cast<void*>(&file));
  const CURLcode code = perform(job);
  if (!file.problem().empty()) throw TransferError(kLocalFileFailed, file.problem());
  if (code != CURLE_OK) throw failure(code);
  curl_off_t arrived = 0;
  curl_easy_getinfo(session_.handle(), CURLINFO_SIZE_DOWNLOAD_T, &arrived);
  if (listed && arrived != *listed) {
    // Without SIZE, fewer bytes than listed may be a cut transfer as well as
    // a file that shrank: taken for the first, which a new listing mends.
    const long long whole = remoteSize(job).value_or(std::max<long long>(*listed, arrived));
    if (whole != arrived)
      throw TransferError(kRequestFailed,
                          "The request failed (" + std::to_string(arrived) + " of the file's " +
                              std::to_string(whole) + " bytes arrived).",
                          QT_TRANSLATE_NOOP("text", "the connection dropped"));
  }
  file.commit();
}

// SIZE after the upload, on the same connection: a server may answer 226
// for a file it did not receive whole. A server that does not answer SIZE
// (the "*" lets it refuse) is taken at its word.
void Requests::upload(const Job& job) {
  SourceFile file(job.operation.localPath);
  configure(job);
  session_.set(CURLOPT_UPLOAD, 1L);
  session_.set(CURLOPT_READFUNCTION, &SourceFile::read);
  session_.set(CURLOPT_READDATA, static_cast<void*>(&file));
  session_.set(CURLOPT_INFILESIZE_LARGE, file.size());
  // A name with blanks at its ends, or control characters, could name
  // another file in a bare command. SFTP has no SIZE command, and its server
  // answers every write it took.
  const std::string name = fileNameOf(job.operation.remotePath);
  const bool measurable = !ssh_ && !name.empty() && name.front() != ' ' && name.back() != ' ' &&
                          std::none_of(name.begin(), name.end(), [](char c) {
                            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
                          });
  std::unique_ptr<curl_slist, SlistDeleter> afterwards;
  std::string lastReply;
  if (measurable) {
    afterwards.reset(curl_slist_append(nullptr, ("*SIZE " + name).c_str()));
    if (afterwards) session_.set(CURLOPT_POSTQUOTE, afterwards.get());
    session_.set(CURLOPT_HEADERFUNCTION, &keepLastReply);
    session_.set(CURLOPT_HEADERDATA, static_cast<void*>(&lastReply));
  }
  const CURLcode code = perform(job);
  if (!file.problem().empty()) throw TransferError(kLocalFileFailed, file.problem());
  if (code != CURLE_OK) throw failure(code);
  curl_off_t sent = 0;
  curl_easy_getinfo(session_.handle(), CURLINFO_SIZE_UPLOAD_T, &sent);
  const std::optional<long long> kept = afterwards ? sizeOfReply(lastReply) : std::nullopt;
  if (kept && *kept != sent)
    throw TransferError(kRequestFailed,
                        "The request failed (the server holds " + std::to_string(*kept) + " of the " +
                            std::to_string(sent) + " bytes sent).",
                        QT_TRANSLATE_NOOP("text", "the server kept only part of the file"));
}

}  // namespace transfer
