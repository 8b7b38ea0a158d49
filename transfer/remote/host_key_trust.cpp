// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/host_key_trust.h"

#include <system_error>

#include "platform/host.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "transfer/control/inet.h"

namespace transfer {
namespace {

// Limits handed to platform::readLines for each known_hosts file read here: at most this many
// lines, each at most this long.
constexpr std::size_t kMostLines = 100000;
constexpr std::size_t kLongestLine = 16384;  // an RSA key of 8192 bits fits

// Appends only when readLines yields a value, so a missing or unreadable file leaves `lines` as it
// was and the caller sees no error.
void addLinesOf(const std::filesystem::path& file, std::vector<std::string>& lines) {
  if (const auto read = platform::readLines(file, kMostLines, kLongestLine))
    lines.insert(lines.end(), read->begin(), read->end());
}

// Shared by the question and the warning; a key whose type is empty shows the translated
// "unknown", and the fingerprint is taken from the same key by sshFingerprint.
std::string keyDescription(const RefusedHostKey& refused) {
  return platform::fill(platform::translate("text", "Host key type: %1\nSHA-256 fingerprint:\n%2"),
                        {refused.key.type.empty() ? platform::translate("text", "unknown") : refused.key.type,
                         sshFingerprint(refused.key)});
}

}  // namespace

// The one known_hosts file that askToTrustHostKey writes; the one under sshFolder is only read.
std::filesystem::path knownHostsFilePath(const FtpWindow& f) {
  return f.dataFolder / "known_hosts";
}

// Concatenates in a fixed order, with no duplicates removed: Quillmere's own file, then the ssh
// one, then the lines trusted only in memory this session.
std::vector<std::string> knownHostLines(const FtpWindow& f) {
  std::vector<std::string> lines;
  addLinesOf(knownHostsFilePath(f), lines);
  addLinesOf(f.sshFolder / "known_hosts", lines);
  lines.insert(lines.end(), f.hostKeysThisSession.begin(), f.hostKeysThisSession.end());
  return lines;
}

std::vector<std::string> sshKeyFiles(const FtpWindow& f) {
  std::vector<std::string> files;
  // Kept in this order, so id_ed25519 comes before id_rsa. The error_code overload makes an
  // unreadable path count as absent instead of throwing.
  for (const char* name : {"id_ed25519", "id_rsa"}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(f.sshFolder / name, error))
      files.push_back((f.sshFolder / name).string());
  }
  return files;
}

std::string hostKeyQuestion(const RefusedHostKey& refused) {
  return platform::fill(
      platform::translate("text",
                          "The server %1 is not known to this computer.\n\n%2\n\nTrust this host key for "
                          "this server? OK trusts it and connects; Cancel does not connect."),
      {refused.server(), keyDescription(refused)});
}

std::string changedHostKeyWarning(const RefusedHostKey& refused, const std::filesystem::path& file) {
  return platform::fill(
      platform::translate("text",
                          "Warning: the host key of %1 has changed since you trusted it. The server "
                          "may have a new key, or someone may be intercepting the connection. "
                          "Quillmere does not connect to it.\n\n%2\n\nIf you know that the "
                          "server's key was changed, remove the line for %3 from %4 (or from "
                          "~/.ssh/known_hosts) and connect again."),
      {refused.server(), keyDescription(refused), knownHostsName(refused.host, refused.port), file.string()});
}

bool askToTrustHostKey(FtpWindow& f, const RefusedHostKey& refused) {
  const std::filesystem::path file = knownHostsFilePath(f);
  // A changed key gets only the OK warning: nothing is asked, nothing is written, and the caller
  // hears false.
  if (refused.changed) {
    f.host.messageBox(changedHostKeyWarning(refused, file), platform::MessageButtons::Ok);
    return false;
  }
  if (f.host.messageBox(hostKeyQuestion(refused), platform::MessageButtons::OkCancel) !=
      platform::MessageAnswer::Ok)
    return false;
  // The line goes into the control's KnownHosts at once, so the request that runRequest sends
  // again finds the key without the files being read again.
  const std::string line = knownHostsLine(refused.host, refused.port, refused.key);
  f.Inet1->KnownHosts.push_back(line);
  std::vector<std::string> lines;
  // Only this file is read back, not knownHostLines, so the ssh file's lines and the session-only
  // lines are never copied into Quillmere's file; the whole file is rewritten with the new line at
  // its end.
  addLinesOf(file, lines);
  lines.push_back(line);
  // On a failed write the line is kept in hostKeysThisSession, where a later knownHostLines picks
  // it up. The result is still true because Inet1 already holds the key.
  if (!platform::writeLinesReplacing(file, lines, {}, 0600)) {
    f.hostKeysThisSession.push_back(line);
    f.host.messageBox(
        platform::fill(
            platform::translate("text",
                                "The host key could not be saved to %1; it is trusted until Quillmere ends."),
            {file.string()}),
        platform::MessageButtons::Ok);
  }
  return true;
}

}  // namespace transfer
