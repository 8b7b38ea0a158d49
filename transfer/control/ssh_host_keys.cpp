// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/ssh_host_keys.h"

#include <libssh2.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace transfer {
namespace {

// Sized for the padded encoding, four characters for every three bytes begun: a 32-byte digest
// gets (32 + 2) / 3 = 11 groups, so 44 characters. EVP_EncodeBlock returns how many characters it
// wrote, without its terminator, and the text is cut to that count.
std::string base64(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Maps the name a key gives itself to libssh2's key-type flag for the lookup. Any other name gives
// UNKNOWN, which checkHostKey answers with Unknown before it reads a single line.
int keyTypeBits(const std::string& type) {
  if (type == "ssh-ed25519") return LIBSSH2_KNOWNHOST_KEY_ED25519;
  if (type == "ssh-rsa") return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
  if (type == "ssh-dss") return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
  if (type == "ecdsa-sha2-nistp256") return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
  if (type == "ecdsa-sha2-nistp384") return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
  if (type == "ecdsa-sha2-nistp521") return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
  return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
}

// Frees the libssh2 objects on every return path of checkHostKey, the early ones included.
struct SessionDeleter {
  void operator()(LIBSSH2_SESSION* session) const { libssh2_session_free(session); }
};
struct KnownHostsDeleter {
  void operator()(LIBSSH2_KNOWNHOSTS* hosts) const { libssh2_knownhost_free(hosts); }
};

}  // namespace

// The wire form of a key begins with a 4-byte big-endian length, followed by that many bytes of
// type name. An ed25519 key starts 00 00 00 0B and then the 11 bytes "ssh-ed25519". The blob is
// kept whole in any case.
HostKey hostKeyOf(std::string_view blob) {
  HostKey key{{}, std::string(blob)};
  if (blob.size() < 4) return key;
  const auto byte = [&](std::size_t i) {
    // The cast to unsigned char comes first, so a byte above 0x7F is not sign-extended into the
    // shifted length.
    return static_cast<std::size_t>(static_cast<unsigned char>(blob[i]));
  };
  const std::size_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
  // The size is already known to be at least 4, so the subtraction cannot wrap. A length longer
  // than the rest of the blob, or over 64, leaves the type empty.
  if (length <= blob.size() - 4 && length <= 64) key.type = std::string(blob.substr(4, length));
  return key;
}

// Hashes the whole blob, type prefix included. The 44-character base64 of the 32-byte digest loses
// its one '=' and keeps 43 characters.
std::string sshFingerprint(const HostKey& key) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(key.blob.data()), key.blob.size(), digest);
  std::string text = base64(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
  while (!text.empty() && text.back() == '=')
    text.pop_back();
  return "SHA256:" + text;
}

// One pair of brackets is stripped first, so that "[::1]" on port 2222 gives "[::1]:2222", not
// "[[::1]]:2222". On port 22 the result is the bare "::1".
std::string knownHostsName(std::string host, long port) {
  if (host.size() > 1 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return port == 22 ? host : "[" + host + "]:" + std::to_string(port);
}

// Host "srv" on port 2222 with an ed25519 key gives "[srv]:2222 ssh-ed25519 " followed by the
// blob's base64.
std::string knownHostsLine(const std::string& host, long port, const HostKey& key) {
  return knownHostsName(host, port) + " " + key.type + " " + base64(key.blob);
}

// Builds a fresh known-hosts store from the given lines on every call and discards it on return.
HostKeyCheck checkHostKey(const std::vector<std::string>& knownHosts, const std::string& host, long port,
                          const HostKey& key) {
  const int typeBits = keyTypeBits(key.type);
  if (typeBits == LIBSSH2_KNOWNHOST_KEY_UNKNOWN) return HostKeyCheck::Unknown;
  // libssh2 keeps its known hosts in a session, which never connects here.
  const std::unique_ptr<LIBSSH2_SESSION, SessionDeleter> session(libssh2_session_init());
  // A session or store that cannot be made counts as Unknown, so onHostKey refuses the key rather
  // than passing it.
  if (!session) return HostKeyCheck::Unknown;
  const std::unique_ptr<LIBSSH2_KNOWNHOSTS, KnownHostsDeleter> hosts(libssh2_knownhost_init(session.get()));
  if (!hosts) return HostKeyCheck::Unknown;
  // Line by line: libssh2's own file reader stops at the first line it cannot read.
  for (const std::string& line : knownHosts)
    libssh2_knownhost_readline(hosts.get(), line.c_str(), line.size(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
  // Port -1: the name alone is looked up, as ssh does; libssh2 would also
  // take a line for port 22 as one for any other port.
  const std::string name = knownHostsName(host, port);
  // KEYENC_RAW passes the key as the server's bytes rather than base64, and typeBits limits the
  // lookup to lines of the key's own type.
  const int found = libssh2_knownhost_checkp(
      hosts.get(), name.c_str(), -1, key.blob.data(), key.blob.size(),
      LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | typeBits, nullptr);
  // Not found, and libssh2's own failure, both fall to Unknown.
  switch (found) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH:
      return HostKeyCheck::Known;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
      return HostKeyCheck::Changed;
    default:
      return HostKeyCheck::Unknown;
  }
}

}  // namespace transfer
