// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/sftp_requests.h"

#include <pwd.h>
#include <unistd.h>

#include "platform/translation.h"
#include "transfer/control/requests.h"

namespace transfer {
namespace {

constexpr long kSftpReadBuffer = 512L * 1024;
constexpr long kSftpWriteBuffer = 2L * 1024 * 1024;

// A listing's lines, which libcurl does not count as data moved.
struct ListingText {
  std::string text;
  Watchdog* watchdog;
};

std::size_t appendLines(char* data, std::size_t size, std::size_t count, void* listing) {
  auto& into = *static_cast<ListingText*>(listing);
  into.text.append(data, size * count);
  into.watchdog->noteArrival();
  return size * count;
}

// A folder's first byte is enough to know it is one.
std::size_t stopAtFirstByte(char*, std::size_t, std::size_t, void*) {
  return 0;
}

}  // namespace

int HostKeyGate::onHostKey(void* data, int /*keyType*/, const char* key, std::size_t length) {
  auto& gate = *static_cast<HostKeyGate*>(data);
  gate.seen = true;
  try {
    const HostKey shown = hostKeyOf(std::string_view(key, length));
    const HostKeyCheck check =
        gate.knownHosts ? checkHostKey(*gate.knownHosts, gate.host, gate.port, shown) : HostKeyCheck::Unknown;
    if (check == HostKeyCheck::Known) return CURLKHMATCH_OK;
    gate.refused = RefusedHostKey{gate.host, gate.port, shown, check == HostKeyCheck::Changed};
  } catch (const std::exception&) {
    // Refused below: a key that cannot be checked is not accepted.
  }
  return CURLKHMATCH_MISMATCH;
}

std::string localLoginName() {
  std::string buffer(16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    return found->pw_name;
  return {};
}

std::optional<TransferError> sshFailure(CURLcode code, const CurlSession& session, const HostKeyGate& gate) {
  if (gate.refused)
    return gate.refused->changed
               ? TransferError{kCannotConnect,
                               "Cannot connect to the remote host (its host key has changed since it was "
                               "trusted).",
                               QT_TRANSLATE_NOOP("text",
                                                 "the server's host key has changed since it was trusted")}
               : TransferError{kCannotConnect,
                               "Cannot connect to the remote host (its host key is not trusted).",
                               QT_TRANSLATE_NOOP("text", "the server's host key is not trusted")};
  const std::string detail = " (" + session.errorText(code) + ").";
  switch (code) {
    case CURLE_LOGIN_DENIED:
      return TransferError{kCannotConnect, "Cannot connect to the remote host" + detail,
                           QT_TRANSLATE_NOOP("text", "the user name, password or key was refused")};
    case CURLE_PEER_FAILED_VERIFICATION:
      return TransferError{kCannotConnect, "Cannot connect to the remote host" + detail,
                           QT_TRANSLATE_NOOP("text", "the server's host key could not be verified")};
    case CURLE_REMOTE_FILE_NOT_FOUND:
      return TransferError{kRequestFailed, "The request failed" + detail,
                           QT_TRANSLATE_NOOP("text", "no such file or folder")};
    case CURLE_REMOTE_ACCESS_DENIED:
      return TransferError{kRequestFailed, "The request failed" + detail,
                           QT_TRANSLATE_NOOP("text", "permission denied")};
    case CURLE_SSH:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      // A new connection that never showed a host key never spoke SSH.
      if (gate.newConnection && !gate.seen)
        return TransferError{kCannotConnect, "Cannot connect to the remote host" + detail,
                             QT_TRANSLATE_NOOP("text", "the server does not speak SSH")};
      return TransferError{kRequestFailed, "The request failed" + detail,
                           QT_TRANSLATE_NOOP("text", "the connection dropped")};
    default:
      return std::nullopt;
  }
}

void Requests::configureSsh(const Job& job, const std::string& host, long port) {
  // libssh2 keeps as many SFTP reads and writes in flight as libcurl's buffer
  // holds: with the 16 KiB default a download waits on each round trip (300 MB
  // on loopback: 17 s at 16 KiB, 9 s at 512 KiB; an upload 15 s at 64 KiB, 8 s
  // at 2 MiB, the largest libcurl takes).
  session_.set(CURLOPT_BUFFERSIZE, kSftpReadBuffer);
  session_.set(CURLOPT_UPLOAD_BUFFERSIZE, kSftpWriteBuffer);
  hostKeyGate_.knownHosts = &job.knownHosts;
  hostKeyGate_.host = host;
  hostKeyGate_.port = port;
  session_.set(CURLOPT_OPENSOCKETFUNCTION, &KeptSocket::open);
  session_.set(CURLOPT_OPENSOCKETDATA, static_cast<void*>(&session_.keptSocket()));
  session_.set(CURLOPT_CLOSESOCKETFUNCTION, &KeptSocket::close);
  session_.set(CURLOPT_CLOSESOCKETDATA, static_cast<void*>(&session_.keptSocket()));
  session_.set(CURLOPT_SSH_HOSTKEYFUNCTION, &HostKeyGate::onHostKey);
  session_.set(CURLOPT_SSH_HOSTKEYDATA, static_cast<void*>(&hostKeyGate_));
  session_.set(CURLOPT_USERNAME, job.address.user.value_or(localLoginName()));
  if (!job.address.password.empty()) {
    session_.set(CURLOPT_PASSWORD, job.address.password);
    session_.set(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
  } else if (job.keyFiles.empty()) {
    // libcurl would otherwise guess key files, the current folder's among them.
    session_.set(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_AGENT));
  } else {
    session_.set(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY | CURLSSH_AUTH_AGENT));
    session_.set(CURLOPT_SSH_PRIVATE_KEYFILE, job.keyFiles.front());
  }
}

// libcurl tries one key file a connection (and the agent after it): each
// further file is one more login, as ssh tries its keys in turn.
CURLcode Requests::performSsh(const Job& job) {
  hostKeyGate_.seen = false;
  hostKeyGate_.refused.reset();
  const auto cut = [this] { session_.keptSocket().cut(); };
  CURLcode code = session_.perform(cancel_, cut);
  for (std::size_t next = 1;
       code == CURLE_LOGIN_DENIED && job.address.password.empty() && next < job.keyFiles.size(); ++next) {
    session_.set(CURLOPT_SSH_PRIVATE_KEYFILE, job.keyFiles[next]);
    code = session_.perform(cancel_, cut);
  }
  long newConnections = 0;
  curl_easy_getinfo(session_.handle(), CURLINFO_NUM_CONNECTS, &newConnections);
  hostKeyGate_.newConnection = newConnections > 0;
  refusedHostKey_ = hostKeyGate_.refused;
  encrypted_ = true;
  return code;
}

// The server's "ls -l" lines, as libcurl passes them on; a link is a folder
// when it can be listed as one.
RequestOutcome Requests::listSftp(const Job& job) {
  ListingText raw{{}, &watchdog_};
  configure(job);
  session_.set(CURLOPT_WRITEFUNCTION, &appendLines);
  session_.set(CURLOPT_WRITEDATA, static_cast<void*>(&raw));
  const CURLcode code = perform(job);
  if (code != CURLE_OK) throw failure(code);
  std::vector<ListingEntry> entries = parseListing(raw.text, ListingFormat::List);
  for (ListingEntry& entry : entries) {
    if (entry.isLink) entry.isDirectory = listsAsFolder(job, entry.name);
  }
  // SFTP has no PWD: the path lives in the URL. The entries keep their
  // sizes and dates for the tooltips, the bar and the overwrite question.
  std::string listing = formatEntries(entries);
  return {std::move(listing), {}, std::move(entries)};
}

bool Requests::listsAsFolder(const Job& job, const std::string& name) {
  Job probe = job;
  const std::optional<std::string> url = entryFolderUrl(job, name);
  if (!url) return false;
  probe.url = *url;
  configure(probe);
  session_.set(CURLOPT_WRITEFUNCTION, &stopAtFirstByte);
  const CURLcode code = perform(probe);
  if (code == CURLE_OK || code == CURLE_WRITE_ERROR) return true;
  if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_SSH)
    return false;
  throw failure(code);
}

}  // namespace transfer
