// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/host_key_trust.h"

#include <system_error>

#include "platform/host.h"
#include "platform/text_file.h"
#include "transfer/control/inet.h"

namespace transfer {
namespace {

constexpr std::size_t kMostLines = 100000;
constexpr std::size_t kLongestLine = 16384;  // an RSA key of 8192 bits fits

void addLinesOf(const std::filesystem::path& file, std::vector<std::string>& lines) {
  if (const auto read = platform::readLines(file, kMostLines, kLongestLine))
    lines.insert(lines.end(), read->begin(), read->end());
}

std::string keyDescription(const RefusedHostKey& refused) {
  return "Host key type: " + (refused.key.type.empty() ? std::string("unknown") : refused.key.type) +
         "\nSHA-256 fingerprint:\n" + sshFingerprint(refused.key);
}

}  // namespace

std::filesystem::path knownHostsFilePath(const FtpWindow& f) {
  return f.dataFolder / "known_hosts";
}

std::vector<std::string> knownHostLines(const FtpWindow& f) {
  std::vector<std::string> lines;
  addLinesOf(knownHostsFilePath(f), lines);
  addLinesOf(f.sshFolder / "known_hosts", lines);
  lines.insert(lines.end(), f.hostKeysThisSession.begin(), f.hostKeysThisSession.end());
  return lines;
}

std::vector<std::string> sshKeyFiles(const FtpWindow& f) {
  std::vector<std::string> files;
  for (const char* name : {"id_ed25519", "id_rsa"}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(f.sshFolder / name, error))
      files.push_back((f.sshFolder / name).string());
  }
  return files;
}

std::string hostKeyQuestion(const RefusedHostKey& refused) {
  return "The server " + refused.server() + " is not known to this computer.\n\n" + keyDescription(refused) +
         "\n\nTrust this host key for this server? OK trusts it and connects; Cancel does not connect.";
}

std::string changedHostKeyWarning(const RefusedHostKey& refused, const std::filesystem::path& file) {
  return "Warning: the host key of " + refused.server() +
         " has changed since you trusted it. The server may have a new key, or someone may be intercepting "
         "the connection. Quillmere does not connect to it.\n\n" +
         keyDescription(refused) + "\n\nIf you know that the server's key was changed, remove the line for " +
         knownHostsName(refused.host, refused.port) + " from " + file.string() +
         " (or from ~/.ssh/known_hosts) and connect again.";
}

bool askToTrustHostKey(FtpWindow& f, const RefusedHostKey& refused) {
  const std::filesystem::path file = knownHostsFilePath(f);
  if (refused.changed) {
    f.host.messageBox(changedHostKeyWarning(refused, file), platform::MessageButtons::Ok);
    return false;
  }
  if (f.host.messageBox(hostKeyQuestion(refused), platform::MessageButtons::OkCancel) !=
      platform::MessageAnswer::Ok)
    return false;
  const std::string line = knownHostsLine(refused.host, refused.port, refused.key);
  f.Inet1->KnownHosts.push_back(line);
  std::vector<std::string> lines;
  addLinesOf(file, lines);
  lines.push_back(line);
  if (!platform::writeLinesReplacing(file, lines, {}, 0600)) {
    f.hostKeysThisSession.push_back(line);
    f.host.messageBox(
        "The host key could not be saved to " + file.string() + "; it is trusted until Quillmere ends.",
        platform::MessageButtons::Ok);
  }
  return true;
}

}  // namespace transfer
