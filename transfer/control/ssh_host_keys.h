// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An SSH server's host key: what the user is shown about it, and whether the
// lines of a known-hosts file (OpenSSH's form, hashed names included) vouch
// for it.

#include <string>
#include <string_view>
#include <vector>

namespace transfer {

struct HostKey {
  std::string type;  // the name the key gives itself: "ssh-ed25519", "ecdsa-sha2-nistp256" ...
  std::string blob;  // the key as the server sent it
};

// The key with its type read from the blob; an empty type for a blob that
// does not start with one.
HostKey hostKeyOf(std::string_view blob);

// "SHA256:" and the unpadded base64 of the key's SHA-256, as ssh prints it.
std::string sshFingerprint(const HostKey& key);

// The name a known-hosts line gives the server: "host" on port 22,
// "[host]:port" on any other.
std::string knownHostsName(std::string host, long port);
// "name type base64", a line for the known-hosts file.
std::string knownHostsLine(const std::string& host, long port, const HostKey& key);

enum class HostKeyCheck {
  Known,    // a line names this server with this key
  Changed,  // a line names this server with another key of this type
  Unknown,  // no line names this server with a key of this type
};

// Lines that cannot be read (comments, markers, key types libssh2 does not
// know) are passed over; the rest still count.
HostKeyCheck checkHostKey(const std::vector<std::string>& knownHosts, const std::string& host, long port,
                          const HostKey& key);

// A connection refused for its host key: which server, its key, and whether
// another key was known for it.
struct RefusedHostKey {
  std::string host;
  long port = 22;
  HostKey key;
  bool changed = false;
  std::string server() const { return host + ":" + std::to_string(port); }
};

}  // namespace transfer
