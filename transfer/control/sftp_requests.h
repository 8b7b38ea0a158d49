// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an sftp:// request adds to the FTP ones: the host-key check of every
// new SSH connection, the local login name ssh would use, and SSH failures
// in a user's words. Requests' SFTP steps live in sftp_requests.cpp.

#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

#include "transfer/control/curl_session.h"
#include "transfer/control/ssh_host_keys.h"
#include "transfer/control/transfer_error.h"

namespace transfer {

// Passes a new connection's host key only when the known hosts hold it, and
// keeps the one it refused: the user is asked on the UI thread, never here.
struct HostKeyGate {
  const std::vector<std::string>* knownHosts = nullptr;
  std::string host;
  long port = 22;
  bool seen = false;           // a host key was shown since the request began
  bool newConnection = false;  // the request opened a connection of its own
  std::optional<RefusedHostKey> refused;

  // For CURLOPT_SSH_HOSTKEYFUNCTION, with the gate as CURLOPT_SSH_HOSTKEYDATA.
  static int onHostKey(void* gate, int keyType, const char* key, std::size_t length);
};

// The name of the local account: ssh logs in with it when the address names
// no user.
std::string localLoginName();

// The SSH failures whose reason differs from FTP's; nothing for the others.
std::optional<TransferError> sshFailure(CURLcode code, const CurlSession& session, const HostKeyGate& gate);

}  // namespace transfer
